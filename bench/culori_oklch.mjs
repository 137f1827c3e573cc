// The same job as `tonegrid --to oklch` in culori: read every line of
// standard input, parse it as a CSS colour, convert it to OKLCh and write its
// CSS text, one a line. Run by bench/oklch_throughput.sh from a folder where
// culori is installed.
import { readFileSync, writeSync } from 'node:fs';
import { parse, converter, formatCss } from 'culori';

const toOklch = converter('oklch');
const lines = readFileSync(0, 'utf8').split('\n');
let out = [];
for (const line of lines) {
  if (line.length === 0) continue;
  out.push(formatCss(toOklch(parse(line))));
  if (out.length === 65536) {
    writeSync(1, out.join('\n') + '\n');
    out = [];
  }
}
if (out.length) writeSync(1, out.join('\n') + '\n');
