// Applies the appearance the user chose before the first styled paint, as the ledger interface
// does; without a stored choice the page follows the system's light or dark setting.
(function () {
  try {
    var stored = JSON.parse(localStorage.getItem("tallyra-appearance") || "null");
    if (stored && (stored.theme === "light" || stored.theme === "dark")) {
      document.documentElement.dataset.theme = stored.theme;
    }
  } catch (error) {
    // Unreadable storage: keep the system's appearance.
  }
})();
