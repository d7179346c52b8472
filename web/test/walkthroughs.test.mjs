// Every walkthrough typed into the page shows, byte for byte, the transcript that the
// terminal edition prints when it plays the same script.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { launchBrowser, openGame, play, screenText } from './browser.mjs';

const Walkthroughs = new URL('../../tests/walkthroughs/', import.meta.url);
const names = readdirSync(Walkthroughs).filter((name) => name.endsWith('.in')).map((name) => name.slice(0, -3));

let browser;
before(async () => { browser = await launchBrowser(); });
after(() => browser?.close());

test('walkthroughs', { concurrency: 4 }, async (t) => {
  assert.ok(names.length > 0, 'no walkthroughs found');
  await Promise.all(names.map((name) => t.test(name, async () => {
    const script = readFileSync(new URL(`${name}.in`, Walkthroughs), 'utf8');
    const lines = script.split('\n').slice(1);
    if (lines.at(-1) === '') lines.pop();
    const context = await browser.createBrowserContext();
    try {
      const page = await openGame(context);
      assert.equal(await play(page, lines), 'ended');
      assert.equal(await screenText(page), readFileSync(new URL(`${name}.out`, Walkthroughs), 'utf8'));
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
    }
  })));
});
