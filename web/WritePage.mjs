// Writes the page as the site serves it, with everything the game's first prompt needs in
// it: its styles, the program and both data files, the program's script and the page's
// script. A first visit then asks for nothing more before the game starts, one round trip
// where a slow network took two; the browser's compressed copy of the page is only a few
// per cent larger than the files were apart.
//
//     node web/WritePage.mjs PAGE OUT name=file...
//
// In PAGE, `<link rel="stylesheet" href="NAME">` becomes a <style> with the file's text,
// `<script src="NAME"></script>` a <script> with the file's text, and the string "@NAME@"
// a string of the file's bytes, one character for each byte (the page turns it back into
// bytes with charCodeAt). Each NAME must have a file; a page that names one the command
// does not give, or gives one the page does not name, stops the build.
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';

// Debian's JavaScript parser, which emscripten's optimiser needs too (NODE_PATH names its place).
const acorn = createRequire(import.meta.url)('acorn');

const [page, out, ...given] = process.argv.slice(2);
const files = new Map(given.map((pair) => [pair.slice(0, pair.indexOf('=')), pair.slice(pair.indexOf('=') + 1)]));
const used = new Set();
function contents(name, encoding) {
  if (!files.has(name)) throw new Error(`${page} names ${name}, which the build does not give`);
  used.add(name);
  return readFileSync(files.get(name), encoding);
}

// Every byte stands for itself, but for those a string or the page's parser would change or
// end on: NUL, the line ends, the quote, the backslash, and '<' (no "</script>" can appear).
const Escapes = new Map([[0, '\\x00'], [10, '\\n'], [13, '\\r'], [34, '\\"'], [60, '\\x3c'], [92, '\\\\']]);
function byteString(bytes) {
  const parts = ['"'];
  for (const byte of bytes) parts.push(Escapes.get(byte) ?? String.fromCharCode(byte));
  parts.push('"');
  return parts.join('');
}

// A script as the player's browser needs it: without its comments, its indentation and its
// blank lines, which were a third of what a slow network carried. A comment gives way to a
// line end when it held one, else to a space, so that no two words run together and no line
// ends where none did; a line that begins inside a template string is kept as it is.
function withoutComments(text) {
  const comments = [];
  const templates = [];
  acorn.parse(text, {
    ecmaVersion: 'latest',
    onComment: (block, body, start, end) => comments.push([start, end]),
    onToken: (token) => { if (token.type.label === 'template') templates.push([token.start, token.end]); },
  });
  let out = '';
  let at = 0;
  for (const [start, end] of comments) {
    out += text.slice(at, start) + (text.slice(start, end).includes('\n') ? '\n' : ' ');
    at = end;
  }
  out += text.slice(at);
  // The template strings' places in what is left, by the same walk.
  const kept = [];
  let removed = 0;
  let next = 0;
  for (const [start, end] of templates) {
    while (next < comments.length && comments[next][1] <= start) {
      const [from, to] = comments[next];
      removed += to - from - 1;
      next += 1;
    }
    kept.push([start - removed, end - removed]);
  }
  const lines = [];
  let offset = 0;
  for (const line of out.split('\n')) {
    const inTemplate = kept.some(([start, end]) => offset > start && offset <= end);
    const trimmed = inTemplate ? line : line.trimStart();
    if (inTemplate || trimmed !== '') lines.push(trimmed);
    offset += line.length + 1;
  }
  return `${lines.join('\n')}\n`;
}

// A script or styles that would end their element early cannot be written in.
function inElement(name, tag) {
  const text = tag === 'script' ? withoutComments(contents(name, 'utf8')) : contents(name, 'utf8');
  if (text.toLowerCase().includes(`</${tag}`)) throw new Error(`${name} holds "</${tag}", which would end the page's <${tag}>`);
  return text.endsWith('\n') ? text : `${text}\n`;
}

let text = readFileSync(page, 'utf8');
text = text.replace(/"@([^"@]+)@"/g, (_, name) => byteString(contents(name)));
text = text.replace(/<link rel="stylesheet" href="([^"]+)">/g, (_, name) => `<style>\n${inElement(name, 'style')}</style>`);
text = text.replace(/<script src="([^"]+)"><\/script>/g, (_, name) => `<script>\n${inElement(name, 'script')}</script>`);
const unused = [...files.keys()].filter((name) => !used.has(name));
if (unused.length > 0) throw new Error(`${page} has no place for ${unused.join(', ')}`);
writeFileSync(out, text);
