// SPDX-License-Identifier: MIT
// Times the npm ADIF reader that the tests read ADIF back with
// (adif-parser-ts, installed in tests/adif-reader): reads FILE, parses its
// text ROUNDS times (3 unless given) and prints the median milliseconds of
// one parse and the number of records found.
'use strict';

const fs = require('fs');
const path = require('path');

const reader = require.resolve('adif-parser-ts', {
  paths: [path.join(__dirname, '..', 'tests', 'adif-reader')],
});
const { AdifParser } = require(reader);

const [file, rounds = '3'] = process.argv.slice(2);
// As tests/adif-reader/read-adif.js reads it: a byte a character, so that
// the lengths of the fields count bytes.
const text = fs.readFileSync(file, 'latin1');
const times = [];
let records = 0;
for (let round = 0; round < Number(rounds); ++round) {
  const start = process.hrtime.bigint();
  const parsed = AdifParser.parseAdi(text);
  times.push(Number(process.hrtime.bigint() - start) / 1e6);
  records = (parsed.records || []).length;
}
times.sort((a, b) => a - b);
process.stdout.write(`${times[Math.floor(times.length / 2)].toFixed(1)} ${records}\n`);
