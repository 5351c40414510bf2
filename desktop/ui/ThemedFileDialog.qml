import QtQuick
import QtQuick.Dialogs

// The program's file dialog, window-modal over `parentWindow`: the system's own where a
// platform theme offers one, otherwise Qt Quick's, which speaks French through the labels
// below and Qt's catalogs (french_texts.h), and takes the window's palette, bound to its
// theme (ThemedWindow also recolours its path bar).
FileDialog {
    id: dialog
    acceptLabel: "Ouvrir"
    rejectLabel: "Annuler"
    modality: Qt.WindowModal
}
