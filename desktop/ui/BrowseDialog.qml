import QtQuick
import QtQuick.Dialogs

// "Où est installé … ?": one file, no filter, starting in the product's folder.
ThemedFileDialog {
    title: bridge.browse_title
    currentFolder: bridge.browse_folder === "" ? "" : "file://" + bridge.browse_folder
    fileMode: FileDialog.OpenFile
    acceptLabel: "Choisir"
    onAccepted: bridge.finish_browse(selectedFile.toString())
    onRejected: bridge.finish_browse("")
}
