// Drives the web edition in headless Chromium: starts the browser, opens the page, types
// lines and keys into its command line as a player would, from a keyboard or as a phone's
// on-screen keyboard sends them, and reads back the transcript and the screen.
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

export const SiteUrl = process.env.VOIDMOTH_WEB_URL ?? 'http://127.0.0.1:8731/';

// A headless Chromium on a profile of its own that is removed again when it closes.
export async function launchBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'voidmoth-chromium-'));
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', headless: true, args,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
  };
  return browser;
}

// Opens the game, pauses off, noting in page.errors what the page throws, in a page of
// context (a browser context keeps its own storage); beforeLoad, when given, runs in the page
// before its own scripts on every load.
export async function openGame(context, query = 'pauses=off', beforeLoad = null) {
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  if (beforeLoad !== null) await page.evaluateOnNewDocument(beforeLoad);
  await page.goto(`${SiteUrl}?${query}`);
  return page;
}

// How text reaches the command line: typed key by key on a keyboard, or as a phone's
// on-screen keyboard sends it (a keydown of code 229, then the text inserted whole).
export const Keyboard = {
  async type(page, text) { await page.keyboard.type(text); },
};
export const Phone = {
  async type(page, text) {
    const session = await phoneSession(page);
    await session.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', key: 'Unidentified', windowsVirtualKeyCode: 229, nativeVirtualKeyCode: 229 });
    await session.send('Input.insertText', { text });
    await session.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'Unidentified', windowsVirtualKeyCode: 229, nativeVirtualKeyCode: 229 });
  },
};
const sessions = new WeakMap();
async function phoneSession(page) {
  if (!sessions.has(page)) sessions.set(page, await page.createCDPSession());
  return sessions.get(page);
}

// Answers the game's reads with lines, as a script does: a line read gets the line typed and
// Enter; a single-key read gets the line's first character, or Enter for an empty line.
// Returns what the read after them wants ('line' or 'key'), or 'ended'.
export async function play(page, lines, by = Keyboard) {
  // A player types into the tab in front of him; keys sent to a tab behind another are lost.
  await page.bringToFront();
  for (const line of lines) {
    const waiting = await pendingRead(page);
    if (waiting === 'ended') throw new Error(`the game ended before "${line}"`);
    await page.focus('#command');
    if (waiting === 'line') {
      if (line !== '') await by.type(page, line);
      await page.keyboard.press('Enter');
    } else if (line === '') {
      await page.keyboard.press('Enter');
    } else {
      await by.type(page, line[0]);
    }
    answeredReads.set(page, answeredReads.get(page) + 1);
  }
  return pendingRead(page);
}

const NamedKeys = new Set(['Backspace', 'Delete', 'ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Home', 'End']);

// Answers the line read that the game waits for with keys (a key's name presses it, other
// text is typed), then Enter.
export async function typeLine(page, keys) {
  if (await pendingRead(page) !== 'line') throw new Error('the game waits for no line');
  await page.focus('#command');
  for (const key of keys) {
    if (NamedKeys.has(key)) await page.keyboard.press(key);
    else await page.keyboard.type(key);
  }
  await page.keyboard.press('Enter');
  answeredReads.set(page, answeredReads.get(page) + 1);
}

// How many of the game's reads the test has answered, for each page since it was loaded.
const answeredReads = new WeakMap();

// What the first read not answered yet wants ('line' or 'key'), or 'ended'.
export async function pendingRead(page) {
  if (!answeredReads.has(page)) answeredReads.set(page, 0);
  const handle = await page.waitForFunction((answered) => {
    const state = window.voidmothPage;
    if (state.ended) return 'ended';
    return state.reads > answered && state.waiting !== null ? state.waiting : false;
  }, { timeout: 60000 }, answeredReads.get(page));
  return handle.jsonValue();
}

// Starts the count of answered reads anew: for a page that was reloaded.
export function reloaded(page) { answeredReads.delete(page); }

// The transcript so far: what the screen showed without colours, and each line typed.
export function transcript(page) {
  return page.evaluate(() => window.voidmothPage.transcript());
}

// The answers to the commands of a transcript: for each command line typed at the ">"
// prompt, the command and the lines written after it, up to the next prompt (a prompt still
// waiting for its command has no answer yet).
export function answers(text) {
  return text.split('\n>').slice(1).filter((part) => part.includes('\n')).map((part) => {
    const [command, ...lines] = part.split('\n');
    return { command, lines: lines.slice(0, -1) };
  });
}

// Starts a game in white on black, past the title screen, up to the first command.
export const NewGame = ['1', '16', ''];

// The walkthroughs of the game: each a script (its first line a title) and the transcript the
// terminal edition writes when it plays it.
export const Walkthroughs = new URL('../../tests/walkthroughs/', import.meta.url);
export function walkthrough(name) {
  const script = readFileSync(new URL(`${name}.in`, Walkthroughs), 'utf8');
  const lines = script.split('\n').slice(1);
  if (lines.at(-1) === '') lines.pop();
  return { lines, expected: readFileSync(new URL(`${name}.out`, Walkthroughs), 'utf8') };
}
