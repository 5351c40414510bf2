// The Elvarin panel: the selection goes to the text area, where the user copies it into the
// Elvarin window and pastes the corrected text back; "Remplacer la sélection" puts it in
// place of the selection. The suite's plug-in API is the only thing it talks to.
(function (window) {
  "use strict";
  var field, state;

  function say(text) { state.textContent = text; }

  window.Asc.plugin.init = function (selection) {
    field = document.getElementById("texte");
    state = document.getElementById("etat");
    field.value = selection || "";
    say(field.value ? "" : "Sélectionnez du texte dans le document, puis rouvrez Elvarin.");
    document.getElementById("copier").onclick = function () {
      field.select();
      say(document.execCommand("copy") ? "Copié : collez-le dans Elvarin." : "Copie impossible : utilisez Ctrl+C.");
    };
    document.getElementById("remplacer").onclick = function () {
      window.Asc.plugin.executeMethod("PasteText", [field.value], function () { say("Sélection remplacée."); });
    };
  };

  window.Asc.plugin.button = function () { this.executeCommand("close", ""); };
})(window);
