import QtQuick
import QtQuick.Layouts

// "Paramètres — Elvarin": six tabs over one page area that holds only the current tab's
// page, and the bottom row. Everything it shows comes from `bridge` (the application's
// SettingsWindow object) and every user action leaves through one of its signals.
ThemedWindow {
    id: window
    title: "Paramètres — Elvarin"
    width: 720
    height: 600
    minimumWidth: 700
    minimumHeight: 460
    theme: bridge.theme
    system_dark: bridge.system_dark
    font.family: "Noto Sans"
    font.pixelSize: Theme.font_normal

    readonly property var tab_names: ["Correction", "Affichage", "Dictionnaire personnel", "Mots ignorés",
                                       "Règles avancées", "Intégration"]
    readonly property var pages: [correction, display, personal, ignored, rules, integration]

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 14
        spacing: 10

        RowLayout {
            objectName: "tab_row"
            spacing: 0
            Layout.preferredHeight: 34
            Layout.maximumHeight: 34
            Repeater {
                model: window.tab_names
                TabButton {
                    required property int index
                    required property string modelData
                    objectName: "tab_" + index
                    text: modelData
                    selected: bridge.current_tab === index
                    onClicked: {
                        bridge.current_tab = index
                        if (index === 5) bridge.integration_refresh()
                    }
                }
            }
            Item { Layout.fillWidth: true }
        }
        Separator {}
        Loader {
            id: page_area
            objectName: "page_area"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 0
            sourceComponent: bridge.current_tab >= 0 && bridge.current_tab < 6 ? window.pages[bridge.current_tab] : null
        }
        Separator {}
        RowLayout {
            spacing: 8
            Layout.minimumHeight: 30
            AppButton {
                objectName: "reset_settings"
                text: "Réinitialiser les préférences"
                onClicked: bridge.reset_settings()
            }
            Item { Layout.fillWidth: true }
            AppButton {
                objectName: "close"
                text: "Fermer"
                primary: true
                onClicked: bridge.close_requested()
            }
        }
    }

    Component { id: correction; CorrectionPage {} }
    Component { id: display; DisplayPage {} }
    Component { id: personal; PersonalDictionaryPage {} }
    Component { id: ignored; IgnoredItemsPage {} }
    Component { id: rules; AdvancedRulesPage {} }
    Component { id: integration; IntegrationPage {} }

    // The browse dialog, loaded when first asked for; one answer per opening.
    Loader {
        id: browse
        active: false
        source: "BrowseDialog.qml"
        onLoaded: item.parentWindow = window
    }
    Connections {
        target: bridge
        function onBrowse_requested() {
            browse.active = true
            if (browse.item) browse.item.open()
            else bridge.finish_browse("")  // no dialog could be made: never leave it pending
        }
    }
}
