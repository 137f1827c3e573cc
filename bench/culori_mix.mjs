// The same job as `tonegrid mix` in culori: read every line of standard
// input, two colours separated by a space, parse both, mix them half and
// half in OKLab with culori's `interpolate` and write the mix as a hex code,
// one a line. Run by bench/mix_throughput.sh from a folder where culori is
// installed.
import { readFileSync, writeSync } from 'node:fs';
import { parse, interpolate, formatHex } from 'culori';

const lines = readFileSync(0, 'utf8').split('\n');
let out = [];
for (const line of lines) {
  if (line.length === 0) continue;
  const space = line.indexOf(' ');
  const a = parse(line.slice(0, space));
  const b = parse(line.slice(space + 1));
  out.push(formatHex(interpolate([a, b], 'oklab')(0.5)));
  if (out.length === 65536) {
    writeSync(1, out.join('\n') + '\n');
    out = [];
  }
}
if (out.length) writeSync(1, out.join('\n') + '\n');
