// The web edition's budgets: the whole page (every file a first visit fetches) at most
// 100 KB gzipped, and the first screen (opening the page to the game's first prompt) at most
// 3 times as long as a blank page takes to load, both served by the same server on loopback,
// first visits in fresh browser contexts. The two loads differ by a few tens of milliseconds,
// which a busy machine moves by more than the budget's margin: a round of visits over the
// time budget is measured again, up to three rounds, and the budget fails only when every
// round is over it.
//
// It prints where the time goes: the requests, the page's first paint (its first layout sets
// up the font, which a blank page never needs), the program's start, the data files, and the
// game up to its prompt; then, from a few traced visits, what keeps the page's main thread
// busy until the prompt (tracing slows the page, so those figures are larger than the
// untraced ones).
//
//     node web/benchmark.mjs
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchBrowser } from './test/browser.mjs';

const Runs = 9;
const Rounds = 3;
const TracedRuns = 3;
const SizeBudget = 100 * 1024;
const TimeBudget = 3;
const Site = new URL('../build-web/site/', import.meta.url).pathname;
const Blank = '<!doctype html><html lang="en"><head><meta charset="utf-8"><title>Blank</title></head><body></body></html>';
const Types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml', '.png': 'image/png' };

// The site's files and the blank page, from one server, as they are on disk.
const server = createServer((request, response) => {
  const path = new URL(request.url, 'http://localhost').pathname;
  if (path === '/blank.html') {
    response.writeHead(200, { 'Content-Type': 'text/html' });
    response.end(Blank);
    return;
  }
  const file = join(Site, normalize(path === '/' ? '/index.html' : path));
  try {
    const bytes = readFileSync(file);
    response.writeHead(200, { 'Content-Type': Types[extname(file)] ?? 'application/octet-stream' });
    response.end(bytes);
  } catch (error) {
    response.writeHead(404);
    response.end();
  }
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const origin = `http://127.0.0.1:${server.address().port}`;

const kilobytes = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const median = (values) => values.slice().sort((a, b) => a - b)[values.length >> 1];

// The main thread's work from the page's arrival to its first prompt, by kind, in
// milliseconds: the trace's top-level tasks of the page's renderer, each put under the
// first kind its nested events name (a script's run that forces a layout is the script's).
const Kinds = [
  ['page.js', (name, url) => name === 'EvaluateScript' && url.endsWith('/page.js')],
  ['voidmoth.js', (name, url) => name === 'EvaluateScript' && url.endsWith('/voidmoth.js')],
  ['the program compiled as it arrives', (name) => name.startsWith('v8.wasm.') || (name.startsWith('wasm.') && name !== 'wasm.CompileLazy')],
  ['the game up to its prompt (with the lazy compile of what it runs)',
    (name) => ['wasm.CompileLazy', 'v8.callFunction', 'FunctionCall'].includes(name)],
  ['style and layout', (name) => ['UpdateLayoutTree', 'Layout', 'PrePaint', 'Paint', 'ParseAuthorStyleSheet'].includes(name)],
  ['the page\'s commit (a blank page has it too)', (name) => name === 'CommitLoad'],
  ['parsing the page', (name) => name === 'ParseHTML'],
];
function mainThreadWork(events) {
  const prompt = events.find((event) => event.name === 'voidmoth: first prompt');
  const main = events.find((event) => event.name === 'EvaluateScript' && (event.args?.data?.url ?? '').endsWith('/page.js'));
  if (!prompt || !main) return {};
  const mine = events.filter((event) => event.pid === main.pid && event.tid === main.tid && event.ph === 'X')
    .sort((a, b) => a.ts - b.ts);
  const tasks = mine.filter((event) => event.name === 'RunTask' && event.ts < prompt.ts);
  const start = mine.find((event) => event.name === 'ParseHTML')?.ts ?? prompt.ts;
  const totals = { 'busy in all': 0 };
  for (const task of tasks) {
    if (task.ts + task.dur < start) continue;
    const end = Math.min(task.ts + task.dur, prompt.ts);
    const inside = mine.filter((event) => event.ts >= task.ts && event.ts < end && event !== task);
    const kind = Kinds.find(([, matches]) => inside.some((event) => matches(event.name, event.args?.data?.url ?? '')))?.[0] ?? 'other';
    totals[kind] = (totals[kind] ?? 0) + (end - task.ts) / 1000;
    totals['busy in all'] += (end - task.ts) / 1000;
  }
  totals['from the page\'s parse to the prompt'] = (prompt.ts - start) / 1000;
  return totals;
}

const browser = await launchBrowser();
const work = [];
let game = [];
let blank = [];
let ratio = Infinity;
const files = new Set(['/sw.js', '/manifest.webmanifest']);
try {
  for (let round = 1; round <= Rounds && ratio > TimeBudget; round += 1) {
    if (round > 1) console.log(`round ${round - 1} was over the time budget (${ratio.toFixed(1)} times): measuring again`);
    game = [];
    blank = [];
    for (let run = 0; run < Runs; run += 1) {
      let context = await browser.createBrowserContext();
      let page = await context.newPage();
      await page.goto(`${origin}/blank.html`, { waitUntil: 'load' });
      blank.push(await page.evaluate(() => performance.getEntriesByType('navigation')[0].loadEventEnd));
      await context.close();

      context = await browser.createBrowserContext();
      page = await context.newPage();
      page.on('requestfinished', (request) => {
        const url = new URL(request.url());
        if (url.origin === origin) files.add(url.pathname === '/' ? '/index.html' : url.pathname);
      });
      await page.goto(`${origin}/`);
      await page.waitForFunction(() => window.voidmothPage.firstRead, { timeout: 30000 });
      game.push(await page.evaluate(() => {
        const at = { 'the page': performance.getEntriesByType('navigation')[0].responseEnd };
        for (const entry of performance.getEntriesByType('resource')) at[entry.name.split('/').pop()] = entry.responseEnd;
        for (const mark of performance.getEntriesByType('mark')) at[mark.name] = mark.startTime;
        for (const paint of performance.getEntriesByType('paint')) at[paint.name] = paint.startTime;
        return at;
      }));
      // The service worker fetches the rest of the site once the game is up.
      await page.evaluate(() => navigator.serviceWorker.ready);
      await context.close();
    }
    ratio = median(game.map((at) => at['voidmoth: first prompt'])) / median(blank);
  }
  // A few more first visits, traced, for what the page's main thread does before the prompt.
  for (let run = 0; run < TracedRuns; run += 1) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.tracing.start({ categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'blink.user_timing', 'v8.wasm', 'v8'] });
    await page.goto(`${origin}/`);
    await page.waitForFunction(() => window.voidmothPage.firstRead, { timeout: 30000 });
    work.push(mainThreadWork(JSON.parse(Buffer.from(await page.tracing.stop()).toString()).traceEvents));
    await context.close();
  }
} finally {
  await browser.close();
  server.close();
}

let total = 0;
for (const name of [...files].sort()) {
  const size = gzipSync(readFileSync(join(Site, name)), { level: 9 }).length;
  total += size;
  console.log(`  ${name}: ${kilobytes(size)} gzipped`);
}
console.log(`the whole page: ${kilobytes(total)} gzipped in ${files.size} files (budget ${kilobytes(SizeBudget)})`);
const first = median(game.map((at) => at['voidmoth: first prompt']));
console.log(`a blank page loads in ${median(blank).toFixed(0)} ms; the first prompt comes after ${first.toFixed(0)} ms, ` +
  `${ratio.toFixed(1)} times as long (budget ${TimeBudget} times; medians of ${Runs} first visits)`);
console.log('  where the time goes (median milliseconds from opening the page):');
for (const step of ['the page', 'page.js', 'voidmoth.js', 'voidmoth.wasm', 'voidmoth.dat', 'voidmoth.000',
  'first-paint', 'voidmoth: program ready', 'voidmoth: data files', 'voidmoth: first prompt']) {
  const times = game.map((at) => at[step]).filter((time) => time !== undefined);
  const event = step.startsWith('voidmoth: ') || step === 'first-paint';
  const label = event ? step.replace('voidmoth: ', '').replace('first-paint', 'the first paint') : `${step} arrived`;
  if (times.length > 0) console.log(`    ${label}: ${median(times).toFixed(0)}`);
}
console.log(`  the page's main thread before the prompt (median milliseconds of ${TracedRuns} traced first visits):`);
for (const kind of [...Kinds.map(([name]) => name), 'other', 'busy in all', 'from the page\'s parse to the prompt']) {
  const times = work.map((totals) => totals[kind] ?? 0);
  console.log(`    ${kind}: ${median(times).toFixed(1)}`);
}
let failed = false;
if (total > SizeBudget) { console.error('the page is over its size budget'); failed = true; }
if (ratio > TimeBudget) { console.error(`the first screen is over its time budget in all ${Rounds} rounds`); failed = true; }
process.exit(failed ? 1 : 0);
