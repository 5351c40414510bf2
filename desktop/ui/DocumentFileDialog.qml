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
        if (app.file_dialog_folder !== "") currentFolder = app.file_dialog_folder
        if (saving && app.file_dialog_name !== "") {
            const folder = app.file_dialog_folder !== "" ? app.file_dialog_folder : currentFolder.toString()
            selectedFile = folder + "/" + encodeURIComponent(app.file_dialog_name)
        }
        open()
        app.file_dialog_shown()
    }

    onAccepted: app.file_picked(selectedFile.toString())
    onRejected: app.file_chosen("")
}
