// The page as an installable app: the calculation core loaded in the form the place it is opened
// from allows, the service worker that keeps the site for offline use, and the install button.
'use strict';

const ScrewjackPwa = (function () {
  const fromDisk = location.protocol === 'file:';

  // The core's loader: over http(s) the one that streams and compiles screwjack-core.wasm while
  // it downloads; from disk, where a browser fetches no separate file, the one with the module
  // inside. Resolves to the core, or rejects with a message for the user.
  function loadCore() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
      return Promise.reject(new Error('Ta przeglądarka nie obsługuje WebAssembly, a kalkulator '
        + 'liczy właśnie w nim. Otwórz stronę w aktualnej przeglądarce (Chrome, Edge, Firefox, '
        + 'Safari) albo włącz WebAssembly w jej ustawieniach.'));
    }
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = fromDisk ? 'screwjack-core-disk.js' : 'screwjack-core.js';
      script.onload = () => ScrewjackCore().then(resolve, reject);
      script.onerror = () => reject(new Error('Nie udało się wczytać modułu obliczeń ('
        + script.src + '). Sprawdź połączenie i odśwież stronę.'));
      document.head.append(script);
    });
  }

  function registerServiceWorker() {
    if (fromDisk || !('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('service-worker.js').catch(() => {
      // Without it the page still works; it only does not work offline.
    });
  }

  // Chromium offers installing through its own event; the button appears only then.
  function offerInstall(button) {
    let prompt = null;
    window.addEventListener('beforeinstallprompt', (event) => {
      event.preventDefault();
      prompt = event;
      button.hidden = false;
    });
    button.addEventListener('click', async () => {
      if (!prompt) return;
      prompt.prompt();
      await prompt.userChoice;
      prompt = null;
      button.hidden = true;
    });
  }

  return { fromDisk, loadCore, registerServiceWorker, offerInstall };
}());
