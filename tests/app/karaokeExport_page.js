// Opens a karaoke page written by the window's export in headless Chromium, after its page script ran,
// and prints what the browser made of its body as JSON: the h1 and h2 texts, each word of class
// "player" inside #transcript as [text, timestamp, conf, tabindex, role] in document order, the number
// of other elements in the transcript (markup that came in through a word or a name) and the script
// errors. Usage: node karaokeExport_page.js <page.html>. Exit code 0 when the page could be read.
'use strict';

const path = require('path');
const { pathToFileURL } = require('url');
const { withBrowser } = require(path.join(__dirname, '..', 'formats', 'headlessChromium'));

async function main() {
    await withBrowser(async (context) => {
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
    });
}

setTimeout(() => { console.error('timed out'); process.exit(2); }, 100000).unref();
main().catch((e) => { console.error(e.stack || String(e)); process.exit(1); });
