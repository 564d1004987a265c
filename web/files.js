// Files the person brings in: an SVG drawing (file picker or dropped on the document) and a
// filter's stored record (JSON, as filterhost's --record files). Both are read as text and
// handed to the server, which checks them; its refusal is shown like any other. And the files
// the person takes out, fetched with the run's token (a plain link would go without it).

function pickFile(accept) {
  return new Promise((resolve) => {
    const input = Object.assign(document.createElement('input'), { type: 'file', accept });
    input.addEventListener('change', () => resolve(input.files[0] ?? null), { once: true });
    input.click();
  });
}

export function createFiles({ client, apply, report }) {
  async function openSvgFile(file) {
    if (!file) return;
    await apply(async () => client.openSvg(await file.text()), `Could not open ${file.name}`);
  }

  return {
    openSvg: async () => openSvgFile(await pickFile('.svg,image/svg+xml')),
    async loadRecord(filter, title) {
      const file = await pickFile('.json,application/json');
      if (!file) return;
      const loaded = await apply(async () => client.loadRecord(filter, await file.text()),
                                 `Could not load ${file.name}`);
      if (loaded) report('info', `${title} starts from ${file.name} now.`);
    },
    // Links with a download name inside `scope` fetch their file through the client.
    fetchDownloads(scope) {
      scope.addEventListener('click', async (event) => {
        const link = event.target.closest('a[download]');
        if (!link) return;
        event.preventDefault();
        try {
          const blob = await client.file(new URL(link.href).pathname + new URL(link.href).search);
          const url = URL.createObjectURL(blob);
          const save = Object.assign(document.createElement('a'), { href: url, download: link.download });
          document.body.append(save);
          save.click();
          save.remove();
          setTimeout(() => URL.revokeObjectURL(url), 60_000);
        } catch (error) {
          report('error', `Could not download ${link.download}: ${error.message}`);
        }
      });
    },
    // Drag and drop of an SVG file onto the document view.
    acceptDrops(target) {
      target.addEventListener('dragover', (event) => {
        event.preventDefault();
        target.classList.add('dropping');
      });
      target.addEventListener('dragleave', () => target.classList.remove('dropping'));
      target.addEventListener('drop', (event) => {
        event.preventDefault();
        target.classList.remove('dropping');
        const file = event.dataTransfer.files[0];
        if (file) openSvgFile(file);
        else report('error', 'Drop an SVG file to open it.');
      });
    },
  };
}
