// The status line: what is selected, the document's seed and the run seed the next preview
// draws from; and the messages of the last command (errors as alerts, the rest as status).

export function showStatus(element, state) {
  const n = state.selection.length;
  const selected = n === 0 ? 'Nothing selected' : `${n} object${n === 1 ? '' : 's'} selected`;
  element.textContent = `${selected} · seed ${state.seed} · run seed ${state.runSeed}`;
}

export function showMessages(element, messages) {
  element.replaceChildren(...messages.map((m) => {
    const p = document.createElement('p');
    p.className = `message ${m.kind}`;
    p.setAttribute('role', m.kind === 'error' ? 'alert' : 'status');
    p.textContent = m.text;
    return p;
  }));
}
