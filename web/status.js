// The status line: the document's seed and the run seed the next preview draws from, and the
// messages of the last command (errors as alerts, the rest as polite status).

export function showSeeds(element, state) {
  element.textContent = `Seed ${state.seed} · run seed ${state.runSeed}`;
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
