// SPDX-License-Identifier: MIT
// Reads an ADIF file with adif-parser-ts and prints what it found, one line
// for the header and one per record: the kind, then key=value pairs, all
// separated by tabs. Keys are as the parser gives them (lower case); tabs,
// line ends and backslashes in values are written as \t, \r, \n and \\.
'use strict';

const fs = require('fs');
const { AdifParser } = require('adif-parser-ts');

const escape = (value) =>
  String(value).replace(/[\\\t\r\n]/g, (c) => ({ '\\': '\\\\', '\t': '\\t', '\r': '\\r', '\n': '\\n' })[c]);
const line = (kind, fields) =>
  [kind, ...Object.entries(fields).map(([key, value]) => `${key}=${escape(value)}`)].join('\t');

const parsed = AdifParser.parseAdi(fs.readFileSync(process.argv[2], 'latin1'));
const out = [];
if (parsed.header) out.push(line('header', parsed.header));
for (const record of parsed.records || []) out.push(line('record', record));
process.stdout.write(out.map((l) => l + '\n').join(''));
