import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Controls

// The Dictionary window: search row, notice, completion column and the result card with its
// four tabs. Every value comes from the application's bridge `dict`; the window only writes
// back the search field's text (`query`) and the tab (`current_tab`) and fires the bridge's
// signals.
ThemedWindow {
    id: window
    width: 860
    height: 640
    minimumWidth: 560
    minimumHeight: 400
    title: "Dictionnaire — Elvarin"
    theme: dict.theme
    system_dark: dict.system_dark

    readonly property QtObject bridge: dict
    // W less 12: the width of every element of the page column.
    readonly property real page_width: Math.max(0, scroller.width - 12)
    readonly property bool nothing_to_show: {
        if (dict.searched_word === "") return false
        switch (dict.current_tab) {
        case 0: return dict.definitions.count === 0 && dict.regional_notes.length === 0
        case 1: return dict.synonyms.count === 0
        case 2: return dict.antonyms.count === 0
        case 3: return !dict.has_conjugation
        }
        return false
    }

    // Gives the search field the focus with its whole text selected.
    function focus_search() {
        field.forceActiveFocus()
        field.selectAll()
    }

    ColumnLayout {
        objectName: "main_column"
        anchors.fill: parent
        anchors.margins: 14
        spacing: 10

        RowLayout {
            objectName: "search_row"
            spacing: 8
            Layout.fillWidth: true
            Layout.fillHeight: false  // its children fill the row, the row keeps its height

            Controls.TextField {
                id: field
                objectName: "search_field"
                Layout.fillWidth: true
                Layout.fillHeight: true
                placeholderText: "Rechercher un mot (définition, synonymes, conjugaison)"
                text: dict.query
                // Only the user's edits are reported; the application's writes come back
                // through the binding.
                onTextEdited: {
                    dict.query = text
                    dict.query_edited(text)
                }
                onAccepted: dict.search(text)
                Accessible.role: Accessible.EditableText
            }
            AppButton {
                objectName: "search_button"
                text: "Rechercher"
                primary: true
                Layout.fillHeight: true
                Layout.minimumHeight: 30
                onClicked: dict.search(dict.query)
            }
        }

        Loader {
            objectName: "notice_loader"
            active: dict.notice !== ""
            visible: active
            Layout.fillWidth: true
            Layout.preferredHeight: item ? item.height : 0
            sourceComponent: Rectangle {
                objectName: "notice_box"
                width: parent ? parent.width : 0
                height: notice_text.implicitHeight + 12
                radius: 6
                color: Theme.selected
                Text {
                    id: notice_text
                    objectName: "notice_text"
                    x: 10
                    y: 6
                    width: parent.width - 20
                    text: dict.notice
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: Theme.text
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }

        RowLayout {
            objectName: "content_row"
            spacing: 12
            Layout.fillWidth: true
            Layout.fillHeight: true

            Rectangle {
                objectName: "completion_column"
                Layout.preferredWidth: 190
                Layout.minimumWidth: 190
                Layout.maximumWidth: 190
                Layout.fillHeight: true
                color: Theme.surface
                border.width: 1
                border.color: Theme.border
                radius: 8
                clip: true

                Loader {
                    objectName: "hint_loader"
                    active: completions.count === 0
                    x: 10
                    y: 10
                    sourceComponent: Text {
                        objectName: "completion_hint"
                        width: 170
                        // Why the column is empty: loading, nothing typed, no database, or
                        // no word with that beginning.
                        readonly property string typed: dict.query.trim()
                        text: !dict.engine_ready ? "Chargement des dictionnaires…"
                            : typed === "" ? "Saisissez le début d'un mot."
                            : !dict.has_lexicon ? "Complétion indisponible sans la base lexicale."
                            : "Aucun mot ne commence par « " + typed + " »."
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font.pixelSize: 11
                        color: Theme.text_muted
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
                ListView {
                    id: completions
                    objectName: "completion_list"
                    anchors.fill: parent
                    model: dict.completion_model
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    keyNavigationEnabled: false
                    activeFocusOnTab: false
                    Controls.ScrollBar.vertical: Controls.ScrollBar { policy: Controls.ScrollBar.AsNeeded }
                    Accessible.role: Accessible.List
                    delegate: CompletionRow {}
                }
            }

            Rectangle {
                objectName: "result_card"
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: Theme.surface
                border.width: 1
                border.color: Theme.border
                radius: 8

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 6

                    Text {
                        objectName: "heading"
                        Layout.fillWidth: true
                        text: dict.searched_word !== "" ? dict.searched_word : "Dictionnaire"
                        textFormat: Text.PlainText
                        font.pixelSize: 20
                        font.weight: Font.DemiBold
                        color: Theme.text
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Row {
                        objectName: "tab_bar"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 34
                        Repeater {
                            model: ["Définitions", "Synonymes", "Antonymes", "Conjugaison"]
                            TabButton {
                                required property int index
                                required property string modelData
                                objectName: "tab_" + index
                                height: 34
                                text: modelData
                                selected: dict.current_tab === index
                                onClicked: {
                                    dict.current_tab = index
                                    dict.tab_changed(index)
                                }
                            }
                        }
                    }
                    Separator { objectName: "tab_separator" }

                    Flickable {
                        id: scroller
                        objectName: "result_area"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        clip: true
                        contentWidth: width
                        contentHeight: page_column.height
                        boundsBehavior: Flickable.StopAtBounds
                        Controls.ScrollBar.vertical: Controls.ScrollBar { policy: Controls.ScrollBar.AsNeeded }

                        Column {
                            id: page_column
                            objectName: "page_column"
                            width: scroller.width
                            spacing: 10

                            Loader {
                                objectName: "no_data_loader"
                                active: window.nothing_to_show
                                visible: active
                                sourceComponent: StatusText {
                                    objectName: "no_data_text"
                                    width: window.page_width
                                    text: "Aucune donnée disponible dans les ressources pour « " + dict.searched_word + " »."
                                }
                            }
                            Loader {
                                objectName: "intro_loader"
                                active: dict.searched_word === ""
                                visible: active
                                sourceComponent: StatusText {
                                    objectName: "intro_text"
                                    width: window.page_width
                                    text: "Recherchez un mot pour afficher ses définitions, synonymes, antonymes ou sa conjugaison. Toutes les données sont consultées localement, sans connexion."
                                }
                            }
                            Loader {
                                objectName: "regional_loader"
                                active: dict.current_tab === 0 && dict.regional_notes.length > 0
                                visible: active
                                sourceComponent: RegionalNotesBox {
                                    width: window.page_width
                                    notes: dict.regional_notes
                                }
                            }
                            Loader {
                                objectName: "definitions_loader"
                                active: dict.current_tab === 0
                                visible: active && item !== null && item.height > 0
                                sourceComponent: DefinitionsPage {
                                    width: window.page_width
                                    entries: dict.definitions
                                }
                            }
                            Loader {
                                objectName: "relations_loader"
                                active: dict.current_tab === 1 || dict.current_tab === 2
                                visible: active && item !== null && item.height > 0
                                sourceComponent: RelationsPage {
                                    width: window.page_width
                                    groups: dict.current_tab === 1 ? dict.synonyms : dict.antonyms
                                    onWord_clicked: word => {
                                        dict.query = word
                                        dict.search(word)
                                    }
                                }
                            }
                            Loader {
                                objectName: "conjugation_loader"
                                active: dict.current_tab === 3 && dict.has_conjugation
                                visible: active
                                sourceComponent: ConjugationPage {
                                    width: window.page_width
                                    infinitive: dict.conj_infinitive
                                    group_line: dict.conj_group
                                    participles: dict.conj_participles
                                    moods: dict.conjugation
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
