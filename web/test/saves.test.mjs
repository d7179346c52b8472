// Saved games in the browser: kept across a reload, shared by two tabs without a loss, kept
// for the visit where the browser refuses to keep them, and carried between the page and the
// terminal edition as the very files it writes and reads.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { NewGame, SiteUrl, answers, walkthrough, launchBrowser, openGame, pendingRead, play, reloaded, transcript } from './browser.mjs';

const Root = new URL('../../', import.meta.url).pathname;
const Terminal = process.env.VOIDMOTH_TERMINAL ?? join(Root, 'build/voidmoth');

let browser;
let folder;
before(async () => {
  browser = await launchBrowser();
  folder = mkdtempSync(join(tmpdir(), 'voidmoth-saves-'));
});
after(async () => {
  await browser?.close();
  rmSync(folder, { recursive: true, force: true });
});

// Leaving the cat and walking north costs a point and changes the room: a state that a new
// game (in the first street, at 0 points) does not have.
const Moved = ['drop cat', 'n'];
const MovedRoom = 'Gullet Street, Further On';

// Reloads the page and starts a new game, declining to go on with the game left there: the
// game reads the saved games' table afresh.
async function reopen(page) {
  await page.reload();
  reloaded(page);
  assert.equal(await play(page, [...NewGame, 'n']), 'line');
}

// What the restore menu lists, then what restoring position n shows and what "score" says.
async function restore(page, position) {
  assert.equal(await play(page, ['restore', String(position), 'score']), 'line');
  const [restored, score] = answers(await transcript(page)).slice(-2);
  return { lines: restored.lines, score: score.lines.find((line) => line.startsWith('You have')) };
}

function savedNames(page) {
  return page.evaluate(() => {
    const table = window.voidmothPage.saves.readPlayFile('voidmoth.tbl');
    return table === null ? [] : new TextDecoder().decode(table).split('\r\n').slice(1, -1);
  });
}

test('a saved game is still there after a reload and restores the state it saved', async () => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  assert.equal(await play(page, [...NewGame, ...Moved, 'save', 's', 'north']), 'line');
  // The save went through a temporary file of its own, renamed into place: none is left (the
  // game in play is kept beside it).
  assert.deepEqual(await page.evaluate(() => [...window.voidmothPage.saves.playFiles.keys()].sort()),
    ['voidmoth.000', 'voidmoth.001', 'voidmoth.dat', 'voidmoth.rs1', 'voidmoth.tbl']);
  await reopen(page);
  const { lines, score } = await restore(page, 1);
  assert.ok(lines.includes('1) north'), lines.join('\n'));
  assert.ok(lines.some((line) => line.trim() === MovedRoom), lines.join('\n'));
  assert.equal(score, 'You have -1 points.');
  await context.close();
});

// A save as the menus make it: under the lock, the table read anew, the save and the table
// written, the lock let go.
function saveAsTheMenusDo(page, name) {
  return page.evaluate(async (name) => {
    const { saves } = window.voidmothPage;
    await saves.lock();
    const table = saves.readPlayFile('voidmoth.tbl');
    const names = table === null ? [] : new TextDecoder().decode(table).split('\r\n').slice(1, -1);
    names.push(name);
    saves.playFiles.set(saves.stateFile(names.length), saves.readPlayFile('voidmoth.000'));
    saves.playFiles.set('voidmoth.tbl', new TextEncoder().encode([names.length, ...names].map((line) => `${line}\r\n`).join('')));
    await saves.unlock();
  }, name);
}

test('two tabs: a save in either is never written over by the other', async (t) => {
  await t.test('through the store, as the menus use it', async () => {
    const context = await browser.createBrowserContext();
    const tabB = await openGame(context);
    assert.equal(await play(tabB, NewGame), 'line');
    const tabA = await openGame(context);
    assert.equal(await play(tabA, [...NewGame, 'save', 's', 'alpha one', 'save', 's', 'alpha two']), 'line');
    await saveAsTheMenusDo(tabB, 'beta');
    assert.deepEqual(await savedNames(tabB), ['alpha one', 'alpha two', 'beta']);
    await tabA.evaluate(() => window.voidmothPage.saves.refresh());
    assert.deepEqual(await savedNames(tabA), ['alpha one', 'alpha two', 'beta']);
    await context.close();
  });
  await t.test('through the game in both tabs', { timeout: 20000 }, async () => {
    const context = await browser.createBrowserContext();
    const tabB = await openGame(context);
    assert.equal(await play(tabB, NewGame), 'line');
    const tabA = await openGame(context);
    assert.equal(await play(tabA, [...NewGame, 'save', 's', 'alpha one', 'save', 's', 'alpha two']), 'line');
    assert.equal(await play(tabB, ['save', 's', 'beta']), 'line');
    const { lines } = await restore(tabB, 3);
    assert.ok(['1) alpha one', '2) alpha two', '3) beta'].every((line) => lines.includes(line)), lines.join('\n'));
    await context.close();
  });
});

test('without IndexedDB the game plays, keeps saves for the visit and says so once', async (t) => {
  const refusals = {
    'missing': () => { Object.defineProperty(window, 'indexedDB', { value: undefined }); },
    'refused': () => {
      const refuse = () => { throw new DOMException('refused', 'SecurityError'); };
      Object.defineProperty(window, 'indexedDB', { value: { open: refuse } });
    },
  };
  for (const [how, refusal] of Object.entries(refusals)) {
    await t.test(how, async () => {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.evaluateOnNewDocument(refusal);
      await page.goto(`${SiteUrl}?pauses=off`);
      assert.equal(await play(page, [...NewGame, ...Moved, 'save', 's', 'north', 'n']), 'line');
      const { score } = await restore(page, 1);
      assert.equal(score, 'You have -1 points.');
      const said = await page.$eval('#status', (status) => status.textContent);
      assert.equal(said, 'This browser keeps no saved games for this page: they last until the page is closed.');
      assert.equal((await transcript(page)).split('Select a background color>').length, 2, 'the colour menu came once');
      await context.close();
    });
  }
});

test('a page that cannot load the game says what to do', async (t) => {
  // Each file the page asks for as it opens: a data file, the program, the program's script.
  for (const missing of ['voidmoth.dat', 'voidmoth.wasm', 'voidmoth.js']) {
    await t.test(`${missing} does not come`, async () => {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setRequestInterception(true);
      page.on('request', (request) => (request.url().endsWith(missing) ? request.abort() : request.continue()));
      await page.goto(SiteUrl);
      await page.waitForFunction(() => document.getElementById('status').textContent !== '');
      assert.match(await page.$eval('#status', (status) => status.textContent),
        /^The game could not be loaded \(.*\)\. Check the connection and reload the page\.$/);
      assert.equal(await page.evaluate(() => window.voidmothPage.reads), 0);
      await context.close();
    });
  }
  await t.test('the page opened from a file', async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(`file://${Root}build-web/site/index.html`);
    await page.waitForFunction(() => document.getElementById('status').textContent !== '');
    assert.match(await page.$eval('#status', (status) => status.textContent),
      /Serve the folder with a web server \(for example "python3 -m http\.server" in it\) and open its address\./);
    await context.close();
  });
});

// Presses a button of the page and waits for what it says it has done.
async function useButton(page, selector, done) {
  await page.$eval('#files-status', (status) => { status.textContent = ''; });
  await page.click(selector);
  await page.waitForFunction((text) => document.getElementById('files-status').textContent.includes(text), {}, done);
  return page.$eval('#files-status', (status) => status.textContent);
}

async function downloaded(page, context, selector, name) {
  const into = mkdtempSync(join(folder, 'download-'));
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: into, browserContextId: context.id });
  await useButton(page, selector, `Downloaded ${name}`);
  for (let tries = 0; !readdirSync(into).includes(name); tries += 1) {
    assert.ok(tries < 100, 'the download did not arrive');
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return join(into, name);
}

// Chooses a file to upload; what the page asks or says next is left to the caller.
async function chooseUpload(page, bytes, name) {
  const path = join(mkdtempSync(join(folder, 'upload-')), name);
  writeFileSync(path, bytes);
  await page.$eval('#files-status', (status) => { status.textContent = ''; });
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#upload')]);
  await chooser.accept([path]);
  await page.waitForFunction(() => !document.getElementById('ask').hidden || document.getElementById('files-status').textContent !== '');
}

async function answerQuestion(page, button, name = null) {
  if (name !== null) await page.type('#ask input', name);
  const buttons = await page.$$('#ask button');
  const labels = await Promise.all(buttons.map((b) => b.evaluate((element) => element.textContent)));
  const chosen = labels.indexOf(button);
  assert.ok(chosen >= 0, `no "${button}" among ${labels.join(', ')}`);
  await buttons[chosen].click();
  await page.waitForFunction(() => document.getElementById('files-status').textContent !== '');
  return page.$eval('#files-status', (status) => status.textContent);
}

// Plays lines in the terminal edition in directory, as a script.
function playInTerminal(directory, lines) {
  return execFileSync(Terminal, [], { cwd: directory, input: `${lines.join('\n')}\n`, encoding: 'utf8' });
}

test('all saved games go from the page to the terminal and back', async () => {
  const first = await browser.createBrowserContext();
  const page = await openGame(first);
  assert.equal(await play(page, [...NewGame, 'save', 's', 'street', ...Moved, 'save', 's', 'north']), 'line');
  const archive = await downloaded(page, first, '#download-all', 'voidmoth-saves.tar');
  await first.close();

  // Unpacked into a terminal's play directory, both restore there.
  const directory = mkdtempSync(join(folder, 'terminal-'));
  for (const name of ['voidmoth.dat', 'voidmoth.000']) copyFileSync(join(Root, 'data', name), join(directory, name));
  execFileSync('tar', ['-xf', archive, '-C', directory]);
  const restored = playInTerminal(directory, [...NewGame, 'restore', '2', 'score', 's', 'save', 's', 'terminal']);
  assert.match(restored, /1\) street\r?\n2\) north/);
  assert.match(restored, /You have -1 points\./);
  // Packed there again, all three come into another browser, after it asks.
  execFileSync('tar', ['-cf', join(directory, 'back.tar'), '-C', directory, 'voidmoth.tbl', 'voidmoth.001', 'voidmoth.002', 'voidmoth.003']);
  const second = await browser.createBrowserContext();
  const other = await openGame(second);
  assert.equal(await play(other, [...NewGame, 'save', 's', 'to be replaced']), 'line');
  await chooseUpload(other, readFileSync(join(directory, 'back.tar')), 'back.tar');
  assert.equal(await answerQuestion(other, 'Replace all'), 'The saved games of back.tar are here now: type "restore" to choose one.');
  assert.deepEqual(await savedNames(other), ['street', 'north', 'terminal']);
  await reopen(other);
  const { lines, score } = await restore(other, 3);
  assert.ok(lines.includes('3) terminal'), lines.join('\n'));
  assert.ok(lines.some((line) => line.trim() === 'Gullet Street'), lines.join('\n'));
  assert.equal(score, 'You have -1 points.');
  await second.close();
});

test('one saved game uploads into a new position or over a chosen one', async () => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  assert.equal(await play(page, [...NewGame, ...Moved, 'save', 's', 'north', 's', 'save', 's', 'further']), 'line');
  const north = await page.evaluate(() => Array.from(window.voidmothPage.saves.readPlayFile('voidmoth.001')));
  const bytes = Uint8Array.from(north);
  await chooseUpload(page, bytes, 'voidmoth.001');
  assert.equal(await answerQuestion(page, 'As a new game', 'brought in'),
    'voidmoth.001 is position 3, "brought in": type "restore" and press 3.');
  await chooseUpload(page, bytes, 'voidmoth.001');
  assert.equal(await answerQuestion(page, 'Over 2) further'),
    'voidmoth.001 is position 2, "further": type "restore" and press 2.');
  assert.deepEqual(await savedNames(page), ['north', 'further', 'brought in']);
  await reopen(page);
  for (const position of [2, 3]) {
    const { lines, score } = await restore(page, position);
    assert.ok(lines.some((line) => line.trim() === MovedRoom), lines.join('\n'));
    assert.equal(score, 'You have -1 points.');
  }
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a damaged or foreign upload is refused and changes nothing', async () => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  assert.equal(await play(page, [...NewGame, ...Moved, 'save', 's', 'north', 's', 'save', 's', 'further']), 'line');
  const good = Buffer.from(await page.evaluate(() => Array.from(window.voidmothPage.saves.readPlayFile('voidmoth.002'))));
  const picture = readFileSync(join(Root, 'build-web/site/voidmoth-192.png'));
  const cases = [
    ['01-first.png', picture, '01-first.png is refused: it is damaged or is no saved game of Void Moth. Nothing was changed.'],
    ['voidmoth.002', good.subarray(0, 500), 'voidmoth.002 is refused: it is damaged or is no saved game of Void Moth. Nothing was changed.'],
  ];
  for (const [name, bytes, said] of cases) {
    await chooseUpload(page, bytes, name);
    assert.equal(await page.$eval('#files-status', (status) => status.textContent), said);
    assert.equal(await page.$eval('#ask', (ask) => ask.hidden), true, `${name}: nothing is asked`);
  }
  // A tar with a cut save in it is refused whole.
  const directory = mkdtempSync(join(folder, 'cut-'));
  writeFileSync(join(directory, 'voidmoth.tbl'), '1\r\ncut\r\n');
  writeFileSync(join(directory, 'voidmoth.001'), good.subarray(0, 500));
  execFileSync('tar', ['-cf', join(directory, 'cut.tar'), '-C', directory, 'voidmoth.tbl', 'voidmoth.001']);
  await chooseUpload(page, readFileSync(join(directory, 'cut.tar')), 'cut.tar');
  assert.equal(await page.$eval('#files-status', (status) => status.textContent),
    'cut.tar is refused: voidmoth.001 in it is damaged or is no saved game of Void Moth. Nothing was changed.');
  assert.deepEqual(await savedNames(page), ['north', 'further']);
  await reopen(page);
  const { lines, score } = await restore(page, 2);
  assert.ok(lines.some((line) => line.trim() === 'Gullet Street'), lines.join('\n'));
  assert.equal(score, 'You have -1 points.', 'position 2 is the game saved there');
  await context.close();
});

test('Download transcript gives what the terminal writes for the same game', async () => {
  const { lines, expected } = walkthrough('taxi');
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  assert.equal(await play(page, lines), 'ended');
  const file = await downloaded(page, context, '#transcript', 'voidmoth-transcript.txt');
  assert.equal(readFileSync(file, 'utf8'), expected);
  await context.close();
});
