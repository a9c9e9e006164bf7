// The headless Chromium the page tests drive: Debian's browser through the playwright-core locked in
// tools/, in a throw-away profile and without background network traffic. withBrowser(run) hands `run`
// a browser context and always closes it and removes the profile afterwards.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { chromium } = require(path.join(__dirname, '..', '..', 'tools', 'node_modules', 'playwright-core'));

async function withBrowser(run) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-chromium-'));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: '/usr/bin/chromium',
        headless: true,
        args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    });
    try {
        return await run(context);
    } finally {
        await context.close();
        fs.rmSync(profile, { recursive: true, force: true });
    }
}

module.exports = { withBrowser };
