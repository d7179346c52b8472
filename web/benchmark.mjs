// The web edition's budgets. Sizes: the whole page (every file a first visit fetches) at most
// 100 KB gzipped, and the bytes a first visit downloads, the service worker's offline copy
// included, at most 1.1 times the page sent once. Times, from opening the page to the game's
// first prompt against a blank page served the same way: at most 2 times on loopback, and at
// most 2.5 times with the CPU slowed 4 times on a slow 4G network (Chromium's own throttling).
// The server sends each file's precompressed copy (.br, else .gz) to a browser that accepts
// it, and the file's time, as a static host does; first visits are made in fresh browser
// contexts.
//
// The two loads differ by a few tens of milliseconds, which a busy machine moves by more than
// the budget's margin: a round of visits over a time budget is measured again, up to three
// rounds, and a time budget counts as missed only when every round is over it. A missed size
// budget fails the run; the time ratios are reported.
//
// It prints where the time goes: the page's arrival (the program, its script, the data files
// and the page's scripts are written into it), the page's first paint (its first layout sets
// up the font, which a blank page never needs), the program's start, and the game up to its
// prompt; then, from a few traced visits, what keeps the page's main thread busy until the
// prompt, by kind of work (tracing slows the page, so those figures are larger than the
// untraced ones).
//
//     node web/benchmark.mjs
import { existsSync, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchBrowser } from './test/browser.mjs';

const Runs = 9;
const SlowRuns = 5;
const Rounds = 3;
const TracedRuns = 3;
const SizeBudget = 100 * 1024;
const DownloadBudget = 1.1;
const TimeBudget = 2;
const SlowTimeBudget = 2.5;
// A phone on a slow 4G network: 150 ms round trips, 1.6 Mbit/s down, 750 kbit/s up, and a
// CPU 4 times slower than this machine's.
const Slow = { cpu: 4, latency: 150, download: 1.6 * 1024 * 1024 / 8, upload: 750 * 1024 / 8 };
const Site = new URL('../build-web/site/', import.meta.url).pathname;
const Blank = '<!doctype html><html lang="en"><head><meta charset="utf-8"><title>Blank</title></head><body></body></html>';
const Types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml', '.png': 'image/png' };

// The site's files and the blank page, from one server. A file with a precompressed copy is
// sent as that copy to a browser that accepts its encoding, brotli first, as a static host
// sends it. The bytes sent to the site's files are counted.
const Encodings = [['br', '.br'], ['gzip', '.gz']];
let sent = 0;
// The name of the copy sent for a file and the encoding it is sent in.
function copyFor(file, accepted) {
  for (const [encoding, suffix] of Encodings) {
    if (accepted.includes(encoding) && existsSync(file + suffix)) return [file + suffix, encoding];
  }
  return [file, null];
}
const server = createServer((request, response) => {
  const path = new URL(request.url, 'http://localhost').pathname;
  if (path === '/blank.html') {
    response.writeHead(200, { 'Content-Type': 'text/html' });
    response.end(Blank);
    return;
  }
  const file = join(Site, normalize(path === '/' ? '/index.html' : path));
  try {
    const [copy, encoding] = copyFor(file, request.headers['accept-encoding'] ?? '');
    const bytes = readFileSync(copy);
    // The file's time, as a static host sends it, by which the browser keeps a copy.
    const headers = { 'Content-Type': Types[extname(file)] ?? 'application/octet-stream', 'Vary': 'Accept-Encoding',
      'Last-Modified': statSync(file).mtime.toUTCString() };
    if (encoding) headers['Content-Encoding'] = encoding;
    response.writeHead(200, headers);
    response.end(bytes);
    sent += bytes.length;
  } catch (error) {
    response.writeHead(404);
    response.end();
  }
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const origin = `http://127.0.0.1:${server.address().port}`;

const kilobytes = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const median = (values) => values.slice().sort((a, b) => a - b)[values.length >> 1];

// The main thread's work from the page's parse to its first prompt, by kind, in
// milliseconds: each traced event's own time (without the events nested in it), under the
// kind its name says. The game starts inside the page's parse (its last script but one
// starts it), so the kinds are those of the work itself, not of the tasks around it.
const Kinds = [
  ['parsing the page (its text, the preload scanner)',
    (name) => ['ParseHTML', 'HTMLPreloadScanner::scan', 'TextResourceDecoder::Decode'].includes(name)],
  ['parsing and compiling the scripts', (name) => name === 'v8.compile' || /^V8\.(Parse|PreParse|Compile)/.test(name)],
  ['running the scripts and the game', (name) => ['v8.run', 'EvaluateScript', 'FunctionCall', 'v8.callFunction'].includes(name)],
  ['the program compiled, and each function as it first runs', (name) => name.startsWith('wasm.') || name.startsWith('v8.wasm.')],
  ['style and layout', (name) => ['UpdateLayoutTree', 'Layout', 'PrePaint', 'Paint', 'ParseAuthorStyleSheet'].includes(name)
    || name.startsWith('CSSParserImpl')],
  ['the page\'s commit and its script context (a blank page has most of it too)',
    (name) => /^(Frame|Document|DocumentLoader|LocalWindowProxy)::/.test(name)
      || ['CommitLoad', 'V8.DeserializeContext', 'ContextCreatedNotification', 'InstallConditionalFeatures'].includes(name)],
];
function mainThreadWork(events) {
  const prompt = events.find((event) => event.name === 'voidmoth: first prompt');
  const main = events.find((event) => event.name === 'EvaluateScript' && (event.args?.data?.url ?? '').startsWith(origin));
  if (!prompt || !main) return {};
  const mine = events.filter((event) => event.pid === main.pid && event.tid === main.tid && event.ph === 'X' && event.ts < prompt.ts)
    .sort((a, b) => a.ts - b.ts || b.dur - a.dur);
  const start = mine.find((event) => event.name === 'ParseHTML')?.ts ?? prompt.ts;
  // Each event's own time: its time within the window less that of the events directly in it.
  const open = [];
  const own = new Map();
  for (const event of mine) {
    const end = Math.min(event.ts + event.dur, prompt.ts);
    if (end <= start) continue;
    const from = Math.max(event.ts, start);
    while (open.length > 0 && open[open.length - 1].end <= from) open.pop();
    const parent = open[open.length - 1];
    if (parent) own.set(parent.event, own.get(parent.event) - (Math.min(end, parent.end) - from));
    own.set(event, end - from);
    open.push({ event, end });
  }
  const totals = { 'busy in all': 0 };
  for (const [event, time] of own) {
    if (event.name === 'RunTask') continue;
    const kind = Kinds.find(([, matches]) => matches(event.name))?.[0] ?? 'other';
    totals[kind] = (totals[kind] ?? 0) + time / 1000;
    totals['busy in all'] += time / 1000;
  }
  totals['from the page\'s parse to the prompt'] = (prompt.ts - start) / 1000;
  return totals;
}

// Slows a fresh page's CPU and network as Slow says (nothing when slow is false).
async function throttle(page, slow) {
  if (!slow) return;
  const session = await page.createCDPSession();
  await session.send('Emulation.setCPUThrottlingRate', { rate: Slow.cpu });
  await session.send('Network.emulateNetworkConditions', { offline: false, latency: Slow.latency,
    downloadThroughput: Slow.download, uploadThroughput: Slow.upload });
}

// Rounds of first visits, a blank page's and the game's side by side, until the ratio of
// their medians is within budget or the rounds are spent. Each game visit's marks, and the
// bytes it was sent until the service worker had kept the site.
async function measure(label, runs, budget, slow) {
  let result = { game: [], blank: [], downloads: [], ratio: Infinity, rounds: 0 };
  for (let round = 1; round <= Rounds && result.ratio > budget; round += 1) {
    if (round > 1) console.log(`${label}: round ${round - 1} was over the time budget (${result.ratio.toFixed(2)} times): measuring again`);
    const game = [], blank = [], downloads = [];
    for (let run = 0; run < runs; run += 1) {
      let context = await browser.createBrowserContext();
      let page = await context.newPage();
      await throttle(page, slow);
      await page.goto(`${origin}/blank.html`, { waitUntil: 'load' });
      blank.push(await page.evaluate(() => performance.getEntriesByType('navigation')[0].loadEventEnd));
      await context.close();

      context = await browser.createBrowserContext();
      page = await context.newPage();
      await throttle(page, slow);
      page.on('requestfinished', (request) => {
        const url = new URL(request.url());
        if (url.origin === origin) files.add(url.pathname === '/' ? '/index.html' : url.pathname);
      });
      const before = sent;
      await page.goto(`${origin}/`);
      await page.waitForFunction(() => window.voidmothPage.firstRead, { timeout: 60000 });
      game.push(await page.evaluate(() => {
        const at = { 'the page': performance.getEntriesByType('navigation')[0].responseEnd };
        for (const mark of performance.getEntriesByType('mark')) at[mark.name] = mark.startTime;
        for (const paint of performance.getEntriesByType('paint')) at[paint.name] = paint.startTime;
        return at;
      }));
      // The service worker keeps the site once the page has loaded.
      await page.evaluate(() => navigator.serviceWorker.ready);
      downloads.push(sent - before);
      await context.close();
    }
    result = { game, blank, downloads, rounds: round,
      ratio: median(game.map((at) => at['voidmoth: first prompt'])) / median(blank) };
  }
  return result;
}

const browser = await launchBrowser();
const work = [];
const files = new Set(['/sw.js', '/manifest.webmanifest']);
let loopback, slow;
try {
  loopback = await measure('loopback', Runs, TimeBudget, false);
  slow = await measure('4x CPU, slow 4G', SlowRuns, SlowTimeBudget, true);
  // A few more first visits, traced, for what the page's main thread does before the prompt.
  for (let run = 0; run < TracedRuns; run += 1) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.tracing.start({ categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'blink.user_timing', 'v8.wasm', 'v8',
      'disabled-by-default-v8.compile', 'blink', 'loading'] });
    await page.goto(`${origin}/`);
    await page.waitForFunction(() => window.voidmothPage.firstRead, { timeout: 30000 });
    work.push(mainThreadWork(JSON.parse(Buffer.from(await page.tracing.stop()).toString()).traceEvents));
    await context.close();
  }
} finally {
  await browser.close();
  server.close();
}

// Each file a first visit fetches: gzipped as the size budget counts it, and as it is sent.
let total = 0;
let once = 0;
for (const name of [...files].sort()) {
  const file = join(Site, name);
  const size = gzipSync(readFileSync(file), { level: 9 }).length;
  const [copy, encoding] = copyFor(file, 'br, gzip');
  const sentSize = readFileSync(copy).length;
  total += size;
  once += sentSize;
  console.log(`  ${name}: ${kilobytes(size)} gzipped, sent as ${kilobytes(sentSize)}${encoding ? ` (${encoding})` : ''}`);
}
console.log(`the whole page: ${kilobytes(total)} gzipped in ${files.size} files (budget ${kilobytes(SizeBudget)}), ` +
  `${kilobytes(once)} as sent`);
const downloaded = median(loopback.downloads);
console.log(`a first visit downloads ${kilobytes(downloaded)}, the offline copy included: ` +
  `${(downloaded / once).toFixed(2)} times the page sent once (budget ${DownloadBudget} times)`);
for (const [label, result, budget, runs] of [['on loopback', loopback, TimeBudget, Runs],
  ['at 4x CPU on slow 4G', slow, SlowTimeBudget, SlowRuns]]) {
  const first = median(result.game.map((at) => at['voidmoth: first prompt']));
  console.log(`${label}: a blank page loads in ${median(result.blank).toFixed(0)} ms; the first prompt comes after ` +
    `${first.toFixed(0)} ms, ${result.ratio.toFixed(2)} times as long (budget ${budget} times; medians of ${runs} ` +
    `first visits, round ${result.rounds} of at most ${Rounds})`);
  console.log('  where the time goes (median milliseconds from opening the page):');
  for (const step of ['the page', 'first-paint', 'voidmoth: program ready', 'voidmoth: first prompt']) {
    const times = result.game.map((at) => at[step]).filter((time) => time !== undefined);
    const event = step.startsWith('voidmoth: ') || step === 'first-paint';
    const name = event ? step.replace('voidmoth: ', '').replace('first-paint', 'the first paint') : `${step} arrived`;
    if (times.length > 0) console.log(`    ${name}: ${median(times).toFixed(0)}`);
  }
}
console.log(`the page's main thread before the prompt (median milliseconds of ${TracedRuns} traced first visits on loopback):`);
for (const kind of [...Kinds.map(([name]) => name), 'other', 'busy in all', 'from the page\'s parse to the prompt']) {
  const times = work.map((totals) => totals[kind] ?? 0);
  console.log(`    ${kind}: ${median(times).toFixed(1)}`);
}
// The sizes fail the run; a time over its budget in every round is reported.
let failed = false;
if (total > SizeBudget) { console.error('the page is over its size budget'); failed = true; }
if (downloaded > DownloadBudget * once) { console.error('a first visit downloads more than its budget'); failed = true; }
if (loopback.ratio > TimeBudget) console.log(`REPORT: the first screen on loopback is over its time budget in all ${Rounds} rounds`);
if (slow.ratio > SlowTimeBudget) console.log(`REPORT: the first screen at 4x CPU on slow 4G is over its time budget in all ${Rounds} rounds`);
process.exit(failed ? 1 : 0);
