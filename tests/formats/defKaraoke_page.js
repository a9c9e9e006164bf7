// Drives two karaoke pages written by defKaraoke_test in headless Chromium and checks what the page
// script does: tab stops and roles, the active word at a given time, click and keys, seeking, the
// optional displays. Usage: node defKaraoke_page.js <export.html> <edited.html>
// Prints one line per check; exits 0 only when every check holds. Pages are opened as file:// URLs.
'use strict';

const path = require('path');
const { pathToFileURL } = require('url');
const { withBrowser } = require('./headlessChromium');

const failures = [];

function report(ok, what, detail) {
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}: ${detail}`);
    if (!ok) failures.push(what);
}

function check(what, actual, expected) {
    const ok = JSON.stringify(actual) === JSON.stringify(expected);
    report(ok, what, JSON.stringify(actual) + (ok ? '' : ` (expected ${JSON.stringify(expected)})`));
}

function checkRange(what, actual, from, below) {
    report(actual >= from && actual < below, what, `${actual} (expected in [${from}, ${below}))`);
}

const activeWords = (page) =>
    page.$$eval('#transcript .player.active', (elements) => elements.map((e) => e.textContent));
const text = (page, id) => page.$eval('#' + id, (e) => e.textContent);
const position = (page) => page.$eval('#audioPlayer', (p) => p.currentTime);
const word = (page, name) => page.locator('#transcript .player', { hasText: new RegExp(`^${name}$`) });

// A time update at `seconds` without seeking: the player reports that position for one event.
async function timeUpdate(page, seconds) {
    await page.$eval('#audioPlayer', (p, t) => {
        Object.defineProperty(p, 'currentTime', { configurable: true, get: () => t });
        p.dispatchEvent(new Event('timeupdate'));
        delete p.currentTime;
    }, seconds);
    return activeWords(page);
}

async function waitForActive(page, name) {
    try {
        await page.waitForFunction((n) => {
            const active = [...document.querySelectorAll('#transcript .player.active')];
            return active.map((e) => e.textContent).join() === n;
        }, name, { timeout: 10000 });
    } catch (e) { /* reported by the check below */ }
    check(`active word becomes ${name}`, await activeWords(page), [name]);
}

async function pause(page) { await page.$eval('#audioPlayer', (p) => p.pause()); }

async function exportPage(page) {
    const words = await page.$$eval('#transcript .player', (elements) =>
        elements.map((e) => [e.textContent, e.getAttribute('tabindex'), e.getAttribute('role')]));
    check('tab stops and roles, own ones kept', words, [
        ['twaalf', '0', 'button'], ['een', '0', 'button'], ['vijfA', '0', 'button'],
        ['vijfB', '0', 'button'], ['zeven', '-1', 'link'], ['tienHalf', '0', 'button'],
        ['tienHalfPlus', '0', 'button']]);

    const order = [];
    for (let i = 0; i < 6; i++) {
        await page.keyboard.press('Tab');
        order.push(await page.evaluate(() => document.activeElement.textContent));
    }
    check('tab order is document order', order,
        ['twaalf', 'een', 'vijfA', 'vijfB', 'tienHalf', 'tienHalfPlus']);

    // [position, active words afterwards]: forward and backward without seeking.
    const steps = [
        [0.4, []],                 // before the first start minus LEAD
        [0.5, ['een']],            // position + 0.5 reaches 1.000
        [4.5, ['vijfB']],          // equal starts: the later one in document order
        [10.0, ['tienHalf']],      // 10.5 counts, 10.501 does not yet
        [10.01, ['tienHalfPlus']],
        [11.6, ['twaalf']],
        [4.49, ['een']],           // back again
        [6.5, ['zeven']],          // a numeric timestamp without decimals
        [6.49, ['vijfB']],
        [0.1, ['vijfB']],          // before the first word the previous highlight stays
    ];
    for (const [seconds, expected] of steps)
        check(`active word at ${seconds}`, await timeUpdate(page, seconds), expected);
    await timeUpdate(page, 10.04);
    check('display timer, one decimal', await text(page, 'displayTimer'), '10.0');
    check('no time index display on an exported page', await page.$('#timeindex'), null);

    await word(page, 'twaalf').click();
    checkRange('click on 12.000 plays from 11.5', await position(page), 11.5, 11.75);
    await waitForActive(page, 'twaalf');
    check('playing after the click', await page.$eval('#audioPlayer', (p) => !p.paused), true);

    await page.$eval('#audioPlayer', (p) => { p.currentTime = 1.0; });
    await waitForActive(page, 'een');
    await pause(page);

    // Whether the word's handler suppressed the key's default action, seen where the key event ends.
    await page.evaluate(() => document.addEventListener('keydown', (e) => {
        window.prevented = e.defaultPrevented;
    }));
    const prevented = () => page.evaluate(() => window.prevented);
    for (const [name, key, from] of [['vijfA', 'Enter', 4.5], ['een', 'Space', 0.5]]) {
        await word(page, name).focus();
        await page.keyboard.press(key);
        checkRange(`${key} on ${name} sets the position`, await position(page), from, from + 0.25);
        check(`${key}'s default action suppressed`, await prevented(), true);
        await pause(page);
    }
    await page.keyboard.press('a');
    check('another key keeps its default action', await prevented(), false);

    // Real playback from 4.5 reaches 7 - LEAD within a few seconds; the running index follows.
    await word(page, 'vijfA').click();
    await waitForActive(page, 'zeven');
    const shown = Number(await text(page, 'displayTimer'));
    checkRange('display timer follows playback', shown, 6.4, 8);
    await pause(page);
}

async function editedPage(page) {
    const displays = async () =>
        [await text(page, 'timeindex'), await text(page, 'confidence'), await text(page, 'speaker')];
    check('displays before any click', await displays(), ['-', '-', '-']);
    await word(page, 'kort').click();
    check('click on 0.300 plays from 0', await position(page), 0);
    check('displays after a click', await displays(), ['0.300', '0.90', 'Ann']);
    await word(page, 'nul').click();
    check('a timestamp that is no number counts as 0; missing speaker shows empty', await displays(),
        ['0.000', '0.50', '']);
    await timeUpdate(page, 1.2);
    check('time update shows the position with three decimals', [await text(page, 'timeindex'),
        await text(page, 'displayTimer')], ['1.200', '1.2']);
}

async function main() {
    const [exportFile, editedFile] = process.argv.slice(2);
    await withBrowser(async (context) => {
        for (const [file, run] of [[exportFile, exportPage], [editedFile, editedPage]]) {
            const page = await context.newPage();
            const errors = [];
            page.on('pageerror', (e) => errors.push(String(e)));
            await page.goto(pathToFileURL(file).href, { waitUntil: 'load' });
            console.log(`-- ${path.basename(file)}`);
            await run(page);
            check(`no script errors on ${path.basename(file)}`, errors, []);
            await page.close();
        }
    });
    console.log(`${failures.length === 0 ? 'all checks hold' : failures.length + ' check(s) failed'}`);
    process.exit(failures.length === 0 ? 0 : 1);
}

setTimeout(() => { console.log('FAIL timed out'); process.exit(2); }, 150000).unref();
main().catch((e) => { console.log(`FAIL ${e.stack || e}`); process.exit(1); });
