// Writes the page as the site serves it, with everything the game's first prompt needs in
// it: its styles, the program and both data files, the program's script and the page's
// script. A first visit then asks for nothing more before the game starts, one round trip
// where a slow network took two; the browser's compressed copy of the page is only a few
// per cent larger than the files were apart.
//
//     node web/WritePage.mjs PAGE OUT name=file...
//
// In PAGE, `<link rel="stylesheet" href="NAME">` becomes a <style> with the file's text,
// `<script src="NAME"></script>` a <script> with the file's text, and an element's text
// >@NAME@< the file's bytes, one character for each byte (the page turns them back into
// bytes). Each NAME must have a file; a page that names one the command does not give, or
// gives one the page does not name, stops the build.
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';

// Debian's JavaScript minifier, node-terser (NODE_PATH names its place).
const terser = createRequire(import.meta.url)('terser');

const [page, out, ...given] = process.argv.slice(2);
const files = new Map(given.map((pair) => [pair.slice(0, pair.indexOf('=')), pair.slice(pair.indexOf('=') + 1)]));
const used = new Set();
function contents(name, encoding) {
  if (!files.has(name)) throw new Error(`${page} names ${name}, which the build does not give`);
  used.add(name);
  return readFileSync(files.get(name), encoding);
}

// Every byte stands for the character of its number, but for those the page's parser would
// change or end on, or a script's string could not hold if the text went into one: NUL, the
// line ends, the quote, '<' (so that no "</script>" can appear) and the backslash. Each of them is written as a stand-in, one of the
// characters the file holds least; each stand-in the file holds, and the escape (the next
// fewest), is written as the escape and a digit. The text begins with the six stand-ins and
// the escape, in that order, so that it says how to read it (web/ByteDecoder.wat, and the
// page's loop). Every character is under 256 and no character of the six appears, and the
// program's bytes stay almost all single characters.
const Kept = [0, 10, 13, 34, 60, 92];
function byteText(bytes) {
  const counts = new Array(256).fill(0);
  for (const byte of bytes) counts[byte] += 1;
  const seven = [...counts.keys()].filter((byte) => !Kept.includes(byte))
    .sort((a, b) => counts[a] - counts[b] || a - b).slice(0, 7);
  const written = new Map(Kept.map((byte, k) => [byte, String.fromCharCode(seven[k])]));
  seven.forEach((byte, k) => written.set(byte, String.fromCharCode(seven[6]) + String(k)));
  const parts = seven.map((byte) => String.fromCharCode(byte));
  for (const byte of bytes) parts.push(written.get(byte) ?? String.fromCharCode(byte));
  return parts.join('');
}

// A script as the player's browser needs it: minified (comments, blanks and long local names
// gone), 3 KB less for a slow network than with only its comments and blanks taken out. The
// names the scripts share (the top level of each, and every property) stay as they are, so
// the program's script and the page's still find each other.
async function minified(name, text) {
  const result = await terser.minify(text, { ecma: 2020, compress: { passes: 2 }, mangle: true, format: { comments: false } });
  if (!result.code) throw new Error(`${name} could not be minified`);
  return result.code;
}

// A script or styles that would end their element early cannot be written in.
async function inElement(name, tag) {
  const text = tag === 'script' ? await minified(name, contents(name, 'utf8')) : contents(name, 'utf8');
  if (text.toLowerCase().includes(`</${tag}`)) throw new Error(`${name} holds "</${tag}", which would end the page's <${tag}>`);
  return text.endsWith('\n') ? text : `${text}\n`;
}

// Each match of pattern in text gives way to what element(name) makes of the name it holds.
async function replaced(text, pattern, element) {
  const parts = [];
  let at = 0;
  for (const match of text.matchAll(pattern)) {
    parts.push(text.slice(at, match.index), await element(match[1]));
    at = match.index + match[0].length;
  }
  return parts.join('') + text.slice(at);
}
let text = readFileSync(page, 'utf8');
// The page's own scripts are minified as the files' are, before the bytes go into them.
text = await replaced(text, /<script>\n([\s\S]*?)<\/script>/g, async (script) => `<script>\n${await minified(page, script)}\n</script>`);
text = text.replace(/>@([^"@<]+)@</g, (_, name) => `>${byteText(contents(name))}<`);
text = await replaced(text, /<link rel="stylesheet" href="([^"]+)">/g, async (name) => `<style>\n${await inElement(name, 'style')}</style>`);
text = await replaced(text, /<script src="([^"]+)"><\/script>/g, async (name) => `<script>\n${await inElement(name, 'script')}</script>`);
const unused = [...files.keys()].filter((name) => !used.has(name));
if (unused.length > 0) throw new Error(`${page} has no place for ${unused.join(', ')}`);
writeFileSync(out, text);
