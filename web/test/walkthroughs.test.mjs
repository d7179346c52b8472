// Every walkthrough played in the page gives, byte for byte, the transcript that the terminal
// edition writes when it plays the same script: typed on a keyboard, and sent as a phone's
// on-screen keyboard sends text.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { Keyboard, Phone, launchBrowser, openGame, play, transcript } from './browser.mjs';

const Walkthroughs = new URL('../../tests/walkthroughs/', import.meta.url);
const names = readdirSync(Walkthroughs).filter((name) => name.endsWith('.in')).map((name) => name.slice(0, -3));

export function walkthrough(name) {
  const script = readFileSync(new URL(`${name}.in`, Walkthroughs), 'utf8');
  const lines = script.split('\n').slice(1);
  if (lines.at(-1) === '') lines.pop();
  return { lines, expected: readFileSync(new URL(`${name}.out`, Walkthroughs), 'utf8') };
}

let browser;
before(async () => { browser = await launchBrowser(); });
after(() => browser?.close());

for (const [way, by] of [['typed', Keyboard], ['from a phone keyboard', Phone]]) {
  test(`walkthroughs, ${way}`, { concurrency: 4 }, async (t) => {
    assert.ok(names.length > 0, 'no walkthroughs found');
    await Promise.all(names.map((name) => t.test(name, async () => {
      const { lines, expected } = walkthrough(name);
      const context = await browser.createBrowserContext();
      try {
        const page = await openGame(context);
        assert.equal(await play(page, lines, by), 'ended');
        assert.equal(await transcript(page), expected);
        assert.deepEqual(page.errors, []);
      } finally {
        await context.close();
      }
    })));
  });
}
