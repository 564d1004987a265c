// Wires the page: the protocol client, the one state object, and the views drawn from it. Every
// gesture goes to the server as a command; its answer replaces the state.

import { createClient } from './protocol.js';
import { createStore, follow } from './state.js';
import { createDocumentView } from './document_view.js';
import { createDialogView } from './dialog_view.js';
import { createMenuBar } from './menu.js';
import { createFiles } from './files.js';
import { startTracking } from './tracking.js';
import { showMessages, showSeeds } from './status.js';

const token = new URLSearchParams(location.search).get('token') ?? '';
const client = createClient({ base: '', token });
const store = createStore();

// Runs one request whose answer is the new state; a refusal becomes a message in the page.
async function apply(request, context = '') {
  try {
    const answer = await request();
    if (answer && typeof answer.version === 'number') store.replace(answer);
    else store.replace(await client.state());
    return answer;
  } catch (error) {
    store.report('error', context ? `${context}: ${error.message}` : error.message);
    return null;
  }
}

const documentView = createDocumentView(document.getElementById('document'), {
  client,
  onSelect: (ids) => apply(() => client.select(ids)),
  onError: (text) => store.report('error', text),
});

const showDialog = createDialogView(document.getElementById('dialog'), {
  type: (item, text) => apply(() => client.type(item, text)),
  click: (item) => apply(() => client.click(item)),
  choose: (item, index) => apply(() => client.choose(item, index)),
  ok: () => apply(() => client.ok()),
  cancel: () => apply(() => client.cancel()),
  track: (item, pointerDown) => startTracking(pointerDown.currentTarget, pointerDown, {
    toDocument: documentView.toDocument,
    track: (id, x, y, modifiers) => apply(() => client.track(id, x, y, modifiers)),
  }),
});

const files = createFiles({ client, apply, report: store.report });
files.acceptDrops(document.getElementById('document-pane'));

const newDocumentBox = document.getElementById('new-document');
newDocumentBox.addEventListener('close', () => {
  if (newDocumentBox.returnValue !== 'create') return;
  const form = newDocumentBox.querySelector('form');
  apply(() => client.newDocument(Number(form.width.value), Number(form.height.value)));
});
newDocumentBox.querySelector('select').addEventListener('change', (event) => {
  const [width, height] = event.target.value.split('x');
  const form = newDocumentBox.querySelector('form');
  form.width.value = width;
  form.height.value = height;
});

const aboutBox = document.getElementById('about');
async function about(filter) {
  const state = await apply(() => client.about(filter));
  if (!state) return;
  aboutBox.querySelector('p').textContent = state.messages.map((m) => m.text).join('\n');
  aboutBox.showModal();
}

const showMenu = createMenuBar(document.getElementById('menu'), {
  newDocument: () => newDocumentBox.showModal(),
  openSvg: files.openSvg,
  loadRecord: files.loadRecord,
  undo: () => apply(() => client.undo()),
  redo: () => apply(() => client.redo()),
  selectAll: () => apply(() => client.selectAll()),
  newSeed: () => apply(() => client.newSeed()),
  openFilter: (filter) => apply(() => client.openFilter(filter)),
  about,
});

const messages = document.getElementById('messages');
const seeds = document.getElementById('seeds');
store.subscribe((state, localMessages) => {
  showMenu(state);
  showSeeds(seeds, state);
  showDialog(state.dialog);
  documentView.show(state);
  showMessages(messages, [...(state.messages ?? []), ...localMessages]);
});

follow(client, store);
