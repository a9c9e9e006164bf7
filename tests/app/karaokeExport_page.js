// Opens a karaoke page written by the window's export in headless Chromium, after its page script ran,
// and prints what the browser made of its body as JSON: the h1 and h2 texts, each word of class
// "player" inside #transcript as [text, timestamp, conf, tabindex, role] in document order, the number
// of other elements in the transcript (markup that came in through a word or a name) and the script
// errors. Usage: node karaokeExport_page.js <page.html>. Exit code 0 when the page could be read.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { pathToFileURL } = require('url');
const { chromium } = require(path.join(__dirname, '..', '..', 'tools', 'node_modules', 'playwright-core'));

async function main() {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-chromium-'));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: '/usr/bin/chromium',
        headless: true,
        args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    });
    try {
        const page = await context.newPage();
        const errors = [];
        page.on('pageerror', (e) => errors.push(String(e)));
        await page.goto(pathToFileURL(process.argv[2]).href, { waitUntil: 'load' });
        const body = await page.evaluate(() => {
            const transcript = document.getElementById('transcript');
            const text = (e) => e.textContent.trim();
            return {
                h1: text(transcript.querySelector('h1')),
                h2: [...transcript.querySelectorAll('h2')].map(text),
                words: [...transcript.querySelectorAll('.player')].map((e) => [e.textContent,
                    e.getAttribute('timestamp'), e.getAttribute('conf'), e.getAttribute('tabindex'),
                    e.getAttribute('role')]),
                markup: transcript.querySelectorAll(':not(h1):not(h2):not(p.transcript):not(span.player)')
                    .length,
            };
        });
        body.errors = errors;
        console.log(JSON.stringify(body));
    } finally {
        await context.close();
        fs.rmSync(profile, { recursive: true, force: true });
    }
}

setTimeout(() => { console.error('timed out'); process.exit(2); }, 100000).unref();
main().catch((e) => { console.error(e.stack || String(e)); process.exit(1); });
