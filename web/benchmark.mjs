// The web edition's size and start-up time, printed (no limits are checked): the size of
// voidmoth.wasm, raw and gzipped, and the time from opening the page to the game's first
// prompt in headless Chromium, for a first visit (a fresh browser context) served on loopback.
//
//     VOIDMOTH_WEB_URL=http://127.0.0.1:8731/ node web/benchmark.mjs
import { readFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { SiteUrl, launchBrowser } from './test/browser.mjs';

const Runs = 7;
const wasm = readFileSync(new URL('../build-web/site/voidmoth.wasm', import.meta.url));
const kilobytes = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
console.log(`voidmoth.wasm: ${kilobytes(wasm.length)} raw, ${kilobytes(gzipSync(wasm, { level: 9 }).length)} gzipped`);

const browser = await launchBrowser();
const times = [];
try {
  for (let run = 0; run < Runs; run += 1) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(SiteUrl);
    const handle = await page.waitForFunction(() => window.voidmothPage.firstRead, { timeout: 30000 });
    times.push(await handle.jsonValue());
    await context.close();
  }
} finally {
  await browser.close();
}
times.sort((a, b) => a - b);
console.log(`opening the page to the first prompt: median ${times[Runs >> 1].toFixed(0)} ms, ` +
  `fastest ${times[0].toFixed(0)} ms, slowest ${times[Runs - 1].toFixed(0)} ms (${Runs} first visits)`);
