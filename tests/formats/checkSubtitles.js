// Checks subtitle files with the validators locked in tools/: srt-validator for ".srt" files and
// webvtt-parser for ".vtt" files. Prints one line per complaint, "file<TAB>timing|format<TAB>line<TAB>text",
// where "timing" marks a cue that starts before the previous one or does not end after it starts.
// Exit code 0: every file is valid; 1: complaints; 2: the check itself could not run.
'use strict';
const fs = require('fs');
const path = require('path');

const tools = path.join(__dirname, '..', '..', 'tools', 'node_modules');
let srtValidator;
let WebVTTParser;
try {
    srtValidator = require(path.join(tools, 'srt-validator')).default;
    ({ WebVTTParser } = require(path.join(tools, 'webvtt-parser')));
} catch (e) {
    console.error(`The validators are missing (scripts/install-deps --test installs them): ${e.message}`);
    process.exit(2);
}

const srtTiming = new Set(['validatorErrorStartTime', 'validatorErrorEndTime']);
const vttTiming = new Set([
    'Start timestamp is not greater than or equal to start timestamp of previous cue.',
    'End timestamp is not greater than start timestamp.',
]);

function complaints(file) {
    const text = fs.readFileSync(file, 'utf8');
    if (file.endsWith('.vtt')) {
        return new WebVTTParser().parse(text).errors.map(
            (e) => [vttTiming.has(e.message), e.line, e.message]);
    }
    return srtValidator(text).map((e) => [srtTiming.has(e.errorCode), e.lineNumber, e.message]);
}

if (process.argv.length < 3) {
    console.error('usage: node checkSubtitles.js file.srt|file.vtt ...');
    process.exit(2);
}
let found = false;
try {
    for (const file of process.argv.slice(2)) {
        for (const [timing, line, message] of complaints(file)) {
            found = true;
            console.log([file, timing ? 'timing' : 'format', line, message].join('\t'));
        }
    }
} catch (e) {
    console.error(e.message);
    process.exit(2);
}
process.exit(found ? 1 : 0);
