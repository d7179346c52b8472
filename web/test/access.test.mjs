// The page for every player: readable on a phone without sideways scrolling, every reply
// heard once, whole and in order through the accessibility tree, no accessibility violation,
// offline play after one visit, and the command history kept across reloads.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { AxePuppeteer } from '@axe-core/puppeteer';
import { NewGame, SiteUrl, launchBrowser, walkthrough, openGame, pendingRead, play, reloaded, transcript, typeLine } from './browser.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(() => browser?.close());

const PhoneScreen = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };

// The screens a player meets first: the colour menu, the title, a room, the save menu.
const Screens = [
  ['the colour menu', []],
  ['the title screen', ['1', '16']],
  ['a room', ['', 'look']],
  ['a menu', ['save']],
];

test('on a phone every screen is read at 14 px or more without sideways scrolling, typed at 16 px', async () => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  await page.setViewport(PhoneScreen);
  for (const [name, lines] of Screens) {
    await play(page, lines);
    const found = await page.evaluate(() => ({
      width: document.documentElement.scrollWidth,
      font: parseFloat(getComputedStyle(document.getElementById('screen')).fontSize),
      field: parseFloat(getComputedStyle(document.getElementById('command')).fontSize),
      widest: Math.max(...Array.from(document.querySelectorAll('.row, #command-line'), (row) => row.getBoundingClientRect().right)),
    }));
    assert.ok(found.width <= PhoneScreen.width, `${name}: the page is ${found.width} px wide`);
    assert.ok(found.widest <= PhoneScreen.width, `${name}: a row reaches ${found.widest} px`);
    assert.ok(found.font >= 14, `${name}: the text is ${found.font} px`);
    // A phone's browser zooms into a field of smaller text as it is focused.
    assert.ok(found.field >= 16, `${name}: the command is typed at ${found.field} px`);
  }
  // A status that grows moves nothing of the page.
  const where = () => page.$$eval('#screen, #files', (parts) => parts.map((part) => part.getBoundingClientRect().top));
  const before = await where();
  await page.evaluate(() => window.voidmothPage.note('test', 'A sentence long enough to take several lines on a phone. '.repeat(4)));
  assert.deepEqual(await where(), before);
  await context.close();
});

// The colour menu is left out: each of its rows shows a colour the player may choose, in
// that colour, whatever its contrast.
test('on a wide window the screen is 80 columns and its rows are as the game laid them out', async () => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  await page.setViewport({ width: 1280, height: 900 });
  await play(page, ['1', '16']);
  const found = await page.evaluate(() => {
    const screen = document.getElementById('screen');
    const rows = Array.from(document.querySelectorAll('#rows .row:not(.open)'));
    const widest = rows.reduce((a, b) => (b.textContent.length > a.textContent.length ? b : a));
    const width = Array.from(widest.children).reduce((sum, span) => sum + span.getBoundingClientRect().width, 0);
    const column = width / widest.textContent.length;
    return {
      columns: Math.round(screen.clientWidth / column),
      rows: Math.round(screen.clientHeight / rows[0].getBoundingClientRect().height),
      oneLineEach: rows.every((row) => row.getBoundingClientRect().height === rows[0].getBoundingClientRect().height),
    };
  });
  // The screen's padding adds about a column and a row.
  assert.ok(found.columns >= 80 && found.columns <= 81, `${found.columns} columns`);
  assert.ok(found.rows >= 25 && found.rows <= 26, `${found.rows} rows`);
  assert.ok(found.oneLineEach, 'a row wrapped');
  await context.close();
});

// A window less tall than the page would be: the screen stays 80 by 25, the earlier rows
// scroll within it, the prompt in view, and the saved-games buttons above the fold.
test('on a 1280 by 800 window the screen keeps 25 rows and the buttons stay in view', async () => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  await page.setViewport({ width: 1280, height: 800 });
  await play(page, [...NewGame, 'look', 'help', '', 'look', 'look', 'look']);
  assert.ok((await transcript(page)).split('\n').length > 60, 'more than a screen was written');
  const found = await page.evaluate(() => {
    const box = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
    const row = document.querySelector('#rows .row:not(.open)').getBoundingClientRect().height;
    return { screen: box('screen'), prompt: box('command-line'), buttons: box('files'), row, scrolled: document.documentElement.scrollTop,
      tall: document.documentElement.scrollHeight };
  });
  assert.ok(Math.round(found.screen.height / found.row) <= 26, `${found.screen.height / found.row} rows`);
  assert.ok(found.prompt.bottom <= found.screen.bottom && found.prompt.top >= found.screen.top, 'the prompt is in the screen');
  assert.equal(found.scrolled, 0, 'the page scrolled');
  assert.ok(found.buttons.bottom <= 800, `the buttons end at ${found.buttons.bottom} px`);
  // Nothing lies below the fold to scroll the page to, however long the history.
  assert.ok(found.tall <= 800, `the page is ${found.tall} px tall`);
  await context.close();
});

// On a phone a paragraph flows over the game's rows, and each begins on a line of its own as at
// a terminal: a row the game indents (a paragraph's first, a line of what is in the room)
// never runs on from the row before it.
test('on a phone each of the game\'s paragraphs begins on a line of its own', async () => {
  const { lines } = walkthrough('cat-betrayed');
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  await page.setViewport(PhoneScreen);
  assert.equal(await play(page, lines), 'ended');
  const found = await page.evaluate(() => {
    // Where a row's text stands, line by line.
    const lines = (row) => {
      const range = document.createRange();
      range.selectNodeContents(row);
      return Array.from(range.getClientRects()).filter((rect) => rect.width > 0);
    };
    const glued = [];
    let runOn = 0;
    for (const row of document.querySelectorAll('#rows .row.flow, #rows .row.prose')) {
      const before = row.previousElementSibling ? lines(row.previousElementSibling) : [];
      const first = lines(row)[0];
      if (before.length === 0 || !first) continue;
      const joined = first.top < before[before.length - 1].bottom - 1;
      if (row.textContent.startsWith('    ') && joined) glued.push(row.textContent.trim());
      if (!row.textContent.startsWith(' ') && joined) runOn += 1;
    }
    return { glued, runOn };
  });
  assert.deepEqual(found.glued, []);
  assert.ok(found.runOn > 0, 'no paragraph flows on over its rows');
  await context.close();
});

test('no accessibility violation on the title, a room and a menu', async () => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  await play(page, Screens[0][1]);
  for (const [name, lines] of Screens.slice(1)) {
    await play(page, lines);
    const { violations } = await new AxePuppeteer(page).analyze();
    assert.deepEqual(violations.map((found) => `${found.id}: ${found.nodes.map((node) => node.target).join(' ')}`), [], name);
  }
  await context.close();
});

// The words of the log as the accessibility tree gives them to a screen reader.
async function heard(page) {
  const log = await page.$('#log');
  const tree = await page.accessibility.snapshot({ root: log, interestingOnly: false });
  const words = [];
  (function walk(node) {
    if (node.role === 'StaticText') words.push(node.name);
    for (const child of node.children ?? []) walk(child);
  })(tree);
  return words.join('').replace(/\s+/g, '');
}

// The log reads a prompt and the answer typed at it as two lines, and a row as a paragraph:
// the text is compared without its spacing. A pause for a key is heard, and is no text of
// the game's.
const PauseHeard = 'Press a key to go on.';
const words = (text) => text.replace(/\s+/g, '');
const spoken = async (page) => (await heard(page)).replaceAll(words(PauseHeard), '');
// The screen's two-column menu (the text colours) as the log reads it: the left column first.
function byColumns(text) {
  const read = [];
  let right = [];
  for (const line of text.split('\n')) {
    const two = line.match(/^(\d+\) .*?) {2,}( ?\d+\) .*)$/);
    if (two) {
      read.push(two[1]);
      right.push(two[2]);
    } else {
      read.push(...right, line);
      right = [];
    }
  }
  return [...read, ...right].join('\n');
}

test('the log hears every reply once, whole and in order, after each command', async () => {
  const { lines } = walkthrough('taxi');
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  await pendingRead(page);
  assert.equal(await spoken(page), words(byColumns(await transcript(page))), 'the first screen');
  for (const line of lines) {
    const next = await play(page, [line]);
    assert.equal(await spoken(page), words(byColumns(await transcript(page))), `after "${line}"`);
    if (next === 'ended') break;
  }
  await context.close();
});

// A listener hears the passage, then that the game waits for a key, once: at the title screen
// and at each of Mabel's and the captain's long passages.
test('each pause for a key is heard once, after its passage', async () => {
  const { lines } = walkthrough('cat-betrayed');
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  assert.equal(await play(page, lines.slice(0, 2)), 'key');
  const pauses = async () => (await heard(page)).split(words(PauseHeard)).length - 1;
  assert.equal(await pauses(), 1);
  assert.ok((await heard(page)).endsWith(words('Read the licence in the file LICENSE.') + words(PauseHeard)));
  let count = 0;
  for (const line of lines.slice(2)) {
    if (await page.$eval('#pause-sign', (sign) => sign.checkVisibility())) count += 1;
    if (await play(page, [line]) === 'ended') break;
  }
  assert.ok(count >= 3, `${count} pauses`);
  assert.equal(await pauses(), count);
  await context.close();
});

test('a menu is heard as a list of its choices', async () => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  await play(page, ['1']);
  const lists = await page.$$eval('#log ul', (found) => found.map((list) => Array.from(list.children, (item) => item.textContent)));
  assert.deepEqual(lists[0], ['1) Black', '2) Blue', '3) Green', '4) Cyan', '5) Red', '6) Magenta', '7) Brown', '8) Gray']);
  // The text colours stand in two columns on the screen, and are heard in the order of their numbers.
  assert.deepEqual(lists[1], ['1) Black', '2) Blue', '3) Green', '4) Cyan', '5) Red', '6) Magenta', '7) Brown',
    '8) Gray', '9) Dark Gray', '10) Bright Blue', '11) Bright Green', '12) Bright Cyan', '13) Bright Red',
    '14) Bright Magenta', '15) Yellow', '16) White']);
  await context.close();
});

test('a key question is answered by one tap on the screen', async () => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  await page.setViewport(PhoneScreen);
  assert.equal(await play(page, ['1', '16']), 'key');
  const reads = await page.evaluate(() => window.voidmothPage.reads);
  await page.tap('#screen');
  await page.waitForFunction((before) => window.voidmothPage.reads > before && window.voidmothPage.waiting === 'line', {}, reads);
  assert.match(await transcript(page), /Gullet Street\n[^]*\n>$/);
  await context.close();
});

test('after one visit the game starts and plays offline', async () => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
  });
  await page.setOfflineMode(true);
  await page.reload();
  reloaded(page);
  assert.equal(await play(page, [...NewGame, 'score']), 'line');
  assert.match(await transcript(page), />score\n\nYou have 0 points\./);
  assert.deepEqual(page.errors, []);
  await context.close();
});

// What an app store, a search result or a browser without scripts is told of the page.
test('the page describes itself, says what it needs without scripts, and has a maskable icon', async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setJavaScriptEnabled(false);
  await page.goto(SiteUrl);
  const found = await page.evaluate(() => ({
    description: document.querySelector('meta[name="description"]')?.content ?? '',
    noscript: document.querySelector('noscript')?.textContent ?? '',
  }));
  assert.match(found.description, /text adventure/);
  assert.match(found.noscript, /needs JavaScript/);
  const manifest = await (await fetch(new URL('manifest.webmanifest', SiteUrl))).json();
  assert.equal(manifest.id, './');
  const maskable = manifest.icons.find((icon) => icon.purpose === 'maskable');
  assert.ok(maskable, 'no maskable icon');
  const bytes = new Uint8Array(await (await fetch(new URL(maskable.src, SiteUrl))).arrayBuffer());
  // The width and height of a PNG are the big-endian words at bytes 16 and 20.
  const view = new DataView(bytes.buffer);
  assert.equal(`${view.getUint32(16)}x${view.getUint32(20)}`, maskable.sizes);
  await context.close();
});

test('the command history is kept across a reload, the newest 500 commands', async () => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  const older = Array.from({ length: 499 }, (unused, k) => `older ${k}`);
  await page.evaluate((older) => localStorage.setItem('voidmoth.history', JSON.stringify(older)), older);
  await page.reload();
  reloaded(page);
  assert.equal(await play(page, [...NewGame, 'score', 'look']), 'line');
  await page.reload();
  reloaded(page);
  // The game left is not gone on with; the answer is no command to recall.
  assert.equal(await play(page, [...NewGame, 'n']), 'line');
  await typeLine(page, ['ArrowUp', 'ArrowUp']);
  assert.equal(await pendingRead(page), 'line');
  assert.match(await transcript(page), />score\n\nYou have 0 points\./, 'the command before the last, recalled');
  const kept = await page.evaluate(() => JSON.parse(localStorage.getItem('voidmoth.history')));
  assert.equal(kept.length, 500);
  assert.deepEqual([kept[0], ...kept.slice(-3)], ['older 2', 'score', 'look', 'score']);
  await context.close();
});
