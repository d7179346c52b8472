// Every walkthrough played in the page gives, byte for byte, the transcript that the terminal
// edition writes when it plays the same script: typed on a keyboard, and sent as a phone's
// on-screen keyboard sends text.
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { Keyboard, Phone, Walkthroughs, launchBrowser, openGame, play, transcript, walkthrough } from './browser.mjs';

const names = readdirSync(Walkthroughs).filter((name) => name.endsWith('.in')).map((name) => name.slice(0, -3));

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
