// Saved games in the browser: kept across a reload, shared by two tabs without a loss, kept
// for the visit where the browser refuses to keep them, and carried between the page and the
// terminal edition as the very files it writes and reads.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, linkSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, before, test } from 'node:test';
import { NewGame, SiteUrl, answers, walkthrough, launchBrowser, openGame, pendingRead, play, reloaded, transcript, typeLine } from './browser.mjs';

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

// The game saved at position, restored: the moved game's room and score. Its lines, for what
// else a test looks for in them.
async function restoresMovedGame(page, position) {
  const { lines, score } = await restore(page, position);
  assert.ok(lines.some((line) => line.trim() === MovedRoom), lines.join('\n'));
  assert.equal(score, 'You have -1 points.');
  return lines;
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
  const lines = await restoresMovedGame(page, 1);
  assert.ok(lines.includes('1) north'), lines.join('\n'));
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
      assert.equal(said, 'This browser keeps no saved games for this page: they last until the page is closed. ' +
        'Saved: position 1 now holds "north".');
      assert.equal((await transcript(page)).split('Select a background color>').length, 2, 'the colour menu came once');
      await context.close();
    });
  }
});

test('a page that cannot load the game says what to do', async (t) => {
  // The program and the data files are in the page: with every other request refused, the
  // game still comes to its first prompt, and nothing is said.
  await t.test('the page alone is enough', async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setRequestInterception(true);
    const asked = [];
    page.on('request', (request) => {
      if (new URL(request.url()).pathname === new URL(SiteUrl).pathname) return request.continue();
      asked.push(request.url());
      return request.abort();
    });
    await page.goto(`${SiteUrl}?pauses=off`);
    await page.waitForFunction(() => window.voidmothPage.reads > 0);
    assert.equal(await page.$eval('#status', (status) => status.textContent), '');
    assert.ok(asked.every((url) => /\/(sw\.js|manifest\.webmanifest|voidmoth\.svg)$/.test(url)), asked.join(' '));
    await context.close();
  });
  await t.test('a program the browser cannot compile', async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.evaluateOnNewDocument(() => {
      WebAssembly.Module = function Module() { throw new Error('no memory for the program'); };
    });
    await page.goto(SiteUrl);
    await page.waitForFunction(() => document.getElementById('status').textContent !== '');
    assert.equal(await page.$eval('#status', (status) => status.textContent),
      'The game could not be loaded (no memory for the program). Check the connection and reload the page.');
    assert.equal(await page.evaluate(() => window.voidmothPage.reads), 0);
    await context.close();
  });
  // The page's bytes are turned back by its own script where the little decoder cannot be
  // made: the same game, from its first prompt on.
  await t.test('a browser that refuses the page\'s decoder', async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.evaluateOnNewDocument(() => {
      const Original = WebAssembly.Module;
      WebAssembly.Module = function Module(bytes) {
        if (bytes.length < 1000) throw new Error('refused');
        return new Original(bytes);
      };
    });
    await page.goto(`${SiteUrl}?pauses=off`);
    await page.waitForFunction(() => window.voidmothPage.reads > 0);
    assert.equal(await page.$eval('#status', (status) => status.textContent), '');
    const plain = await context.newPage();
    await plain.goto(`${SiteUrl}?pauses=off`);
    await plain.waitForFunction(() => window.voidmothPage.reads > 0);
    const [refused, asUsual] = await Promise.all([page, plain].map((each) => each.evaluate(() => window.voidmothPage.transcript())));
    assert.match(refused, /Select a background color>$/);
    assert.equal(refused, asUsual);
    await context.close();
  });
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
  await page.waitForFunction(() => document.getElementById('ask').open || document.getElementById('files-status').textContent !== '');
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

// The game's own two saves, north and further, to pack as players and their tools do.
async function twoSaves(page) {
  assert.equal(await play(page, [...NewGame, ...Moved, 'save', 's', 'north', 's', 'save', 's', 'further']), 'line');
  const file = async (name) => Buffer.from(await page.evaluate((name) => Array.from(window.voidmothPage.saves.readPlayFile(name)), name));
  return { north: await file('voidmoth.001'), further: await file('voidmoth.002') };
}

test('one saved game uploads into a new position or over a chosen one', async () => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  const { north: bytes } = await twoSaves(page);
  await chooseUpload(page, bytes, 'voidmoth.001');
  assert.equal(await answerQuestion(page, 'As a new game', 'brought in'),
    'voidmoth.001 is position 3, "brought in": type "restore" and press 3.');
  await chooseUpload(page, bytes, 'voidmoth.001');
  assert.equal(await answerQuestion(page, 'Over 2) further'),
    'voidmoth.001 is position 2, "further": type "restore" and press 2.');
  assert.deepEqual(await savedNames(page), ['north', 'further', 'brought in']);
  await reopen(page);
  for (const position of [2, 3]) await restoresMovedGame(page, position);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a damaged or foreign upload is refused and changes nothing', async () => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  const { further: good } = await twoSaves(page);
  const picture = readFileSync(join(Root, 'build-web/site/voidmoth-192.png'));
  const cases = [
    ['01-first.png', picture, '01-first.png is refused: it is damaged or is no saved game of Void Moth. Nothing was changed.'],
    ['voidmoth.002', good.subarray(0, 500), 'voidmoth.002 is refused: it is damaged or is no saved game of Void Moth. Nothing was changed.'],
  ];
  for (const [name, bytes, said] of cases) {
    await chooseUpload(page, bytes, name);
    assert.equal(await page.$eval('#files-status', (status) => status.textContent), said);
    assert.equal(await page.$eval('#ask', (ask) => ask.open), false, `${name}: nothing is asked`);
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

// What the browser's store holds, by file, each file's bytes in base64.
function storeHolds(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('voidmoth', 1);
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const transaction = request.result.transaction('files', 'readonly');
      const names = transaction.objectStore('files').getAllKeys();
      const contents = transaction.objectStore('files').getAll();
      transaction.oncomplete = () => {
        request.result.close();
        const base64 = (bytes) => btoa(Array.from(new Uint8Array(bytes), (byte) => String.fromCharCode(byte)).join(''));
        resolve(Object.fromEntries(names.result.map((name, k) => [name, base64(contents.result[k])])));
      };
    };
  }));
}
const base64 = (bytes) => Buffer.from(bytes).toString('base64');

// Packs files, given by path within a fresh folder, with tar and its arguments.
function packed(files, args) {
  const directory = mkdtempSync(join(folder, 'pack-'));
  for (const [path, content] of Object.entries(files)) {
    mkdirSync(join(directory, dirname(path)), { recursive: true });
    if (typeof content === 'string' && content.startsWith('-> ')) symlinkSync(content.slice(3), join(directory, path));
    else if (typeof content === 'string' && content.startsWith('= ')) linkSync(join(directory, content.slice(2)), join(directory, path));
    else writeFileSync(join(directory, path), content);
  }
  execFileSync('tar', [...args(directory), '-f', join(directory, 'out.tar')], { cwd: directory });
  return readFileSync(join(directory, 'out.tar'));
}

test('an uploaded tar is taken in as the game reads it, or refused whole and changes nothing', async (t) => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  const { north, further } = await twoSaves(page);
  const table = (...names) => `${names.length}\r\n${names.map((name) => `${name}\r\n`).join('')}`;
  const both = { 'voidmoth.001': north, 'voidmoth.002': further };
  const refused = [
    ['a save under ../', packed({ 'in/voidmoth.tbl': table('one'), 'voidmoth.001': north }, (d) => ['-cP', '-C', join(d, 'in'), 'voidmoth.tbl', '../voidmoth.001']),
      'is refused: it holds what is never written anywhere, "../voidmoth.001" (a name under ../). Nothing was changed.'],
    ['a save by an absolute name', packed({ 'voidmoth.tbl': table('one'), 'voidmoth.001': north }, (d) => ['-cP', '-C', d, 'voidmoth.tbl', join(d, 'voidmoth.001')]),
      null],
    ['a save that is a link', packed({ 'voidmoth.tbl': table('one'), 'voidmoth.001': '-> /etc/passwd' }, (d) => ['-c', '-C', d, 'voidmoth.tbl', 'voidmoth.001']),
      'is refused: it holds what is never written anywhere, "voidmoth.001" (a link). Nothing was changed.'],
    ['a save that is a second name of another', packed({ 'voidmoth.tbl': table('one', 'two'), 'voidmoth.001': north, 'voidmoth.002': '= voidmoth.001' }, (d) => ['-c', '-C', d, 'voidmoth.tbl', 'voidmoth.001', 'voidmoth.002']),
      'is refused: it holds what is never written anywhere, "voidmoth.002" (a link). Nothing was changed.'],
    ['a table naming more games than the tar holds', packed({ 'voidmoth.tbl': table('one', 'two', 'three'), ...both }, (d) => ['-c', '-C', d, 'voidmoth.tbl', 'voidmoth.001', 'voidmoth.002']),
      'is refused: its voidmoth.tbl names position 3, but voidmoth.003 is not in it. Nothing was changed.'],
    ['a table that is no table', packed({ 'voidmoth.tbl': 'hello\n', ...both }, (d) => ['-c', '-C', d, 'voidmoth.tbl', 'voidmoth.001', 'voidmoth.002']),
      'is refused: its voidmoth.tbl is no table of saved games: its first line holds no number. Nothing was changed.'],
    ['a save the table does not name', packed({ 'voidmoth.tbl': table('one'), ...both }, (d) => ['-c', '-C', d, 'voidmoth.tbl', 'voidmoth.001', 'voidmoth.002']),
      'is refused: voidmoth.002 in it is a saved game its voidmoth.tbl does not name. Nothing was changed.'],
    ['one save under two names', packed({ 'voidmoth.tbl': table('one'), 'voidmoth.001': north, 'old/voidmoth.001': further }, (d) => ['-c', '-C', d, 'voidmoth.tbl', 'voidmoth.001', 'old/voidmoth.001']),
      'is refused: it holds voidmoth.001 twice, as "voidmoth.001" and "old/voidmoth.001". Nothing was changed.'],
  ];
  const before = await storeHolds(page);
  assert.deepEqual(Object.keys(before).sort(), ['voidmoth.001', 'voidmoth.002', 'voidmoth.tbl']);
  for (const [what, bytes, said] of refused) {
    await t.test(what, async () => {
      await chooseUpload(page, bytes, 'saves.tar');
      const status = await page.$eval('#files-status', (status) => status.textContent);
      if (said === null) assert.match(status, /^saves\.tar is refused: it holds what is never written anywhere, "\/.*\/voidmoth\.001" \(a name from the root\)\. Nothing was changed\.$/);
      else assert.equal(status, `saves.tar ${said}`);
      assert.equal(await page.$eval('#ask', (ask) => ask.open), false, 'nothing is asked');
      assert.deepEqual(await storeHolds(page), before);
    });
  }

  // A save directory packed as people pack one: its files (the lock among them) under "./",
  // in a folder, or gzipped; a table with bare line ends and a save with more after it.
  const after = Buffer.alloc(1 << 20, 'tail of something else\n');
  const directory = (first, second) => ({
    'voidmoth.tbl': `2 games\n${first}\n${second}`, 'voidmoth.001': Buffer.concat([north, after]), 'voidmoth.002': further,
    'voidmoth.lck': '', 'notes.txt': 'not a saved game\n',
  });
  const taken = [
    ['a directory packed whole', 'dot.tar', packed(directory('dot one', 'dot two'), (d) => ['-c', '-C', d, '--exclude=out.tar', '.']), ['dot one', 'dot two'], 2],
    ['a folder packed', 'folder.tar', packed(Object.fromEntries(Object.entries(directory('folder one', 'folder two')).map(([name, bytes]) => [`voidmoth/${name}`, bytes])),
      (d) => ['-c', '-C', d, 'voidmoth']), ['folder one', 'folder two'], 2],
    ['a gzipped tar', 'saves.tar.gz', packed(directory('zipped one', 'zipped two'), (d) => ['-cz', '-C', d, 'voidmoth.tbl', 'voidmoth.001', 'voidmoth.002']),
      ['zipped one', 'zipped two'], 2],
  ];
  for (const [what, name, bytes, names, here] of taken) {
    await t.test(what, async () => {
      await chooseUpload(page, bytes, name);
      assert.equal(await page.$eval('#ask-question', (words) => words.textContent),
        `Replace every saved game here with those in ${name}? The ${here} saved games here will be lost, and 2 saved games come in.`);
      assert.equal(await answerQuestion(page, 'Replace all'), `The saved games of ${name} are here now: type "restore" to choose one.`);
      assert.deepEqual(await storeHolds(page), {
        'voidmoth.tbl': base64(table(...names)), 'voidmoth.001': base64(north), 'voidmoth.002': base64(further),
      });
    });
  }
  await reopen(page);
  const lines = await restoresMovedGame(page, 1);
  assert.ok(lines.includes('1) zipped one'), lines.join('\n'));
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a single upload is stored as the game takes it in, whatever follows the save', async () => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  const { north } = await twoSaves(page);
  await chooseUpload(page, Buffer.concat([north, Buffer.alloc(20 << 20, 'x')]), 'voidmoth.001');
  assert.equal(await answerQuestion(page, 'As a new game', 'long one'), 'voidmoth.001 is position 3, "long one": type "restore" and press 3.');
  assert.equal((await storeHolds(page))['voidmoth.003'], base64(north));
  await context.close();
});

test('a save the browser\'s storage cannot keep fails in the game\'s words and takes no position', async () => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  assert.equal(await play(page, [...NewGame, 'save', 's', 'kept']), 'line');
  const before = await storeHolds(page);
  // From now on the store refuses every write, as a browser whose storage is full does.
  await page.evaluate(() => {
    IDBObjectStore.prototype.put = function put() { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
  });
  assert.equal(await play(page, [...Moved, 'save', 's', 'lost', 'save', 'r', '1', 'yes', 'renamed', 'restore', 'c']), 'line');
  const said = answers(await transcript(page));
  const lastLine = (command) => said.filter((answer) => answer.command === command).map((answer) => answer.lines.at(-1));
  assert.deepEqual(lastLine('save'), ['Enter a name for this game> kept', 'Could not write "voidmoth.002".', 'Could not write "voidmoth.001".']);
  assert.ok(said.at(-1).lines.includes('1) kept') && !said.at(-1).lines.some((line) => line.startsWith('2)')), said.at(-1).lines.join('\n'));
  const status = await page.$eval('#status', (status) => status.textContent);
  assert.match(status, /storage for this page is full/);
  assert.doesNotMatch(status, /keeps no saved games/);
  assert.deepEqual(await storeHolds(page), before);
  await reopen(page);
  const { lines } = await restore(page, 1);
  assert.ok(lines.includes('1) kept') && !lines.some((line) => line.startsWith('2)')), lines.join('\n'));
  await context.close();
});

test('while a save is being written the page asks before it is left, and the status confirms it once kept', async () => {
  const context = await browser.createBrowserContext();
  const other = await openGame(context);
  const page = await openGame(context);
  assert.equal(await play(page, [...NewGame, ...Moved, 'save', 's']), 'line');
  // Another tab saving holds the save of this one at its start.
  await other.evaluate(() => {
    navigator.locks.request('voidmoth-saves', () => new Promise((release) => { window.letGo = release; }));
  });
  await other.waitForFunction(() => typeof window.letGo === 'function');
  await typeLine(page, ['north']);
  const dialog = new Promise((resolve) => page.once('dialog', resolve));
  page.evaluate(() => location.reload()).catch(() => {});
  const asked = await dialog;
  assert.equal(asked.type(), 'beforeunload');
  await asked.dismiss();
  await other.evaluate(() => window.letGo());
  await page.waitForFunction(() => document.getElementById('status').textContent.includes('Saved: position 1 now holds "north".'));
  // Once kept, the page is left without a question, and the save is there.
  page.on('dialog', (unexpected) => assert.fail(`asked ${unexpected.type()} after the save was kept`));
  await reopen(page);
  const { lines, score } = await restore(page, 1);
  assert.ok(lines.includes('1) north'), lines.join('\n'));
  assert.equal(score, 'You have -1 points.');
  await context.close();
});

// The node of the accessibility tree that test picks, depth first.
function findNode(node, picks) {
  if (node === null || node === undefined) return null;
  if (picks(node)) return node;
  for (const child of node.children ?? []) {
    const found = findNode(child, picks);
    if (found !== null) return found;
  }
  return null;
}

test('an upload\'s question is a dialog heard as it opens; Enter answers it and Escape cancels', async () => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  const { north } = await twoSaves(page);
  const question = 'Where does voidmoth.001 go? A new game takes the name typed here.';
  await chooseUpload(page, north, 'voidmoth.001');
  const tree = await page.accessibility.snapshot({ interestingOnly: false });
  const dialog = findNode(tree, (node) => node.role === 'dialog');
  assert.equal(dialog?.name, question);
  const focused = findNode(dialog, (node) => node.focused);
  assert.deepEqual([focused?.role, focused?.name], ['textbox', 'Name']);
  await page.keyboard.type('by enter');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('files-status').textContent !== '');
  assert.equal(await page.$eval('#files-status', (status) => status.textContent),
    'voidmoth.001 is position 3, "by enter": type "restore" and press 3.');
  assert.deepEqual(await page.evaluate(() => [document.getElementById('ask').open, document.activeElement.id]), [false, 'command']);

  // Escape, in the field or on a button, changes nothing.
  for (const where of ['the field', 'a button']) {
    await chooseUpload(page, north, 'voidmoth.001');
    if (where === 'a button') await page.focus('#ask button');
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => document.getElementById('files-status').textContent !== '');
    assert.equal(await page.$eval('#files-status', (status) => status.textContent), 'Nothing was changed.', where);
    assert.deepEqual(await page.evaluate(() => [document.getElementById('ask').open, document.activeElement.id]), [false, 'command']);
  }
  assert.deepEqual(await savedNames(page), ['north', 'further', 'by enter']);
  await context.close();
});
