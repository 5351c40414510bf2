import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Controls

// The About window: name, version, description, the privacy statement, the licences, the
// data provenance and the lexical-database line, with "Fermer". Every value it does not fix
// comes from the application's bridge `about` (texts and theme); "Fermer" reports
// `about.request_close()` and the application hides the window. No key does anything.
ThemedWindow {
    id: window
    readonly property string version: "0.1.1 BETA"
    readonly property color muted: Theme.text_muted

    title: "À propos d'Elvarin"
    width: 560
    height: 560
    minimumWidth: 440
    minimumHeight: 400
    theme: about.theme
    system_dark: about.system_dark

    ColumnLayout {
        objectName: "about_column"
        anchors.fill: parent
        anchors.margins: 18
        spacing: 12

        RowLayout {
            objectName: "about_header"
            spacing: 14
            Layout.fillWidth: true
            // The 128 × 128 rendering of the program's icon, drawn at 72.
            Image {
                objectName: "about_logo"
                source: "qrc:/elvarin/icons/elvarin-128.png"
                fillMode: Image.PreserveAspectFit
                smooth: true
                mipmap: true
                Layout.preferredWidth: 72
                Layout.preferredHeight: 72
                Layout.alignment: Qt.AlignTop
                Accessible.role: Accessible.Graphic
            }
            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                Text {
                    objectName: "about_name"
                    text: "Elvarin"
                    font.pixelSize: 24
                    font.weight: Font.DemiBold
                    color: Theme.text
                    Layout.fillWidth: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Text {
                    objectName: "about_version"
                    text: "Version " + window.version
                    font.weight: Font.DemiBold
                    color: "#c85a00"
                    Layout.fillWidth: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Text {
                    objectName: "about_description"
                    text: "Correcteur orthographique et grammatical du français, hors ligne. Écosystème Ormane."
                    wrapMode: Text.WordWrap
                    color: window.muted
                    Layout.fillWidth: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }

        Separator {}

        Flickable {
            id: scroller
            objectName: "about_scroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 50
            contentWidth: width
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick
            Controls.ScrollBar.vertical: Controls.ScrollBar {
                objectName: "about_scroll_bar"
                policy: scroller.contentHeight > scroller.height ? Controls.ScrollBar.AlwaysOn
                                                                 : Controls.ScrollBar.AlwaysOff
            }

            ColumnLayout {
                id: column
                objectName: "about_scrolled"
                width: scroller.width - 12
                spacing: 10

                Rectangle {
                    objectName: "about_privacy"
                    radius: 6
                    color: Theme.dark ? "#3b2b1c" : "#fff1e3"
                    Layout.fillWidth: true
                    Layout.preferredHeight: privacy.height + 16
                    Text {
                        id: privacy
                        objectName: "about_privacy_text"
                        x: 10
                        y: 8
                        width: parent.width - 20
                        text: "Aucune télémétrie, aucune connexion réseau. Vos textes restent sur votre ordinateur : ils ne sont ni transmis, ni copiés, ni journalisés."
                        wrapMode: Text.WordWrap
                        font.weight: Font.DemiBold
                        color: Theme.text
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
                Text {
                    objectName: "about_licences_title"
                    text: "Licences"
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    color: Theme.text
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Text {
                    objectName: "about_licences"
                    text: "Elvarin est un logiciel libre, sous la licence publique générale GNU, version 3 ou ultérieure.\n"
                          + "Les données linguistiques gardent les licences de leurs sources, indiquées ci-dessous.\n"
                          + "La police Noto Sans est distribuée sous la licence SIL Open Font, version 1.1.\n"
                          + "Qt 6 est utilisé sous la licence publique générale limitée GNU, version 3."
                    wrapMode: Text.WordWrap
                    color: Theme.text
                    Layout.fillWidth: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Text {
                    objectName: "about_provenance_title"
                    text: "Provenance des données"
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    color: Theme.text
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Text {
                    objectName: "about_provenance"
                    text: about.provenance_text
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: Theme.text
                    Layout.fillWidth: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Text {
                    objectName: "about_lexicon"
                    text: about.lexicon_status
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: window.muted
                    Layout.fillWidth: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }

        AppButton {
            objectName: "about_close"
            text: "Fermer"
            primary: true
            Layout.alignment: Qt.AlignRight
            onClicked: about.request_close()
        }
    }
}
