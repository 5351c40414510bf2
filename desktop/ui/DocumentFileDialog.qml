import QtQuick
import QtQuick.Dialogs

// The main window's open and save-as dialogs, window-modal: shown while
// app.file_dialog_mode is 1 (open) or 2 (save as), in app.file_dialog_folder with the
// suggested name app.file_dialog_name; the file accepted goes back through app.file_picked
// (its URL), a cancel through app.file_chosen with an empty URL. The application closes it by setting the mode to 0.
ThemedFileDialog {
    id: dialog
    property QtObject app
    readonly property bool saving: app.file_dialog_mode === 2

    title: saving ? "Enregistrer sous" : "Ouvrir un document"
    fileMode: saving ? FileDialog.SaveFile : FileDialog.OpenFile
    acceptLabel: saving ? "Enregistrer" : "Ouvrir"
    nameFilters: saving ? ["Texte (*.txt)", "Markdown (*.md *.markdown)", "Tous les fichiers (*)"]
                        : ["Textes et Markdown (*.txt *.md *.markdown *.text)", "Tous les fichiers (*)"]

    function follow_mode() {
        if (app.file_dialog_mode === 0) {
            if (visible) close()
            return
        }
        // The folder. Qt ignores the one it was last given (and still reports it) even when
        // the dialog has gone elsewhere since: none first.
        if (app.file_dialog_folder !== "") {
            currentFolder = ""
            currentFolder = app.file_dialog_folder
        }
        // The suggested name last: a change of folder clears it.
        if (saving && app.file_dialog_name !== "") {
            const folder = app.file_dialog_folder !== "" ? app.file_dialog_folder : currentFolder.toString()
            selectedFile = folder + "/" + encodeURIComponent(app.file_dialog_name)
        }
        open()
        app.file_dialog_shown()
    }

    // A name typed in the save dialog leaves a path without its file: scheme, which the next
    // opening took for a file of the folder the program was started from: dropped once read.
    function forget_typed_name() {
        if (selectedFile.toString() !== "" && !selectedFile.toString().startsWith("file:")) selectedFile = ""
    }

    onAccepted: {
        const chosen = selectedFile.toString()
        forget_typed_name()
        app.file_picked(chosen)
    }
    onRejected: {
        forget_typed_name()
        app.file_chosen("")
    }
}
