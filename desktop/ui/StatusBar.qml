import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Controls

// The bottom strip of the main window: document, format, words, message, counts per
// severity, analysis state, caret position and zoom. Read-only bindings on `app`. The cells
// right of the message keep the width of their widest usual text, so that the counts stay
// put while the analysis state and the caret position change; a message cut at the cell's
// end shows whole in a tooltip while the pointer rests on it. The cells right of the message
// never shrink; in a narrow window the format and word cells leave, and the document's
// name and the message share what the others leave.
Rectangle {
    id: bar
    required property QtObject app
    readonly property color primary: Theme.dark ? "#e6e6e3" : "#23252a"
    readonly property color secondary: Theme.dark ? "#a8aaad" : "#6b6e73"

    // Too narrow for every cell: the least needed leave first.
    readonly property bool narrow: width < 900
    // Counts below 2 take the singular, as French writes 0 and 1.
    function counted(n, one, many) { return n + " " + (n < 2 ? one : many) }

    color: Theme.dark ? "#2d2e33" : "#efefec"
    implicitHeight: 28

    FontMetrics {
        id: metrics
        font.pixelSize: 12
    }

    component Cell: Text {
        // The texts the cell usually shows: it takes the width of the widest one.
        property var usual: []
        Layout.fillHeight: true
        Layout.minimumWidth: Layout.preferredWidth
        Layout.preferredWidth: {
            let most = implicitWidth
            for (const sample of usual) most = Math.max(most, Math.ceil(metrics.advanceWidth(sample)))
            return most
        }
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 12
        color: bar.secondary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 14
        Cell {
            objectName: "status_document"
            text: bar.app.document_name + (bar.app.modified ? " (modifié)" : "")
            color: bar.primary
            elide: Text.ElideRight
            // Shrinks (cut with "…") when the window is narrow, never grows past its text.
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            Layout.maximumWidth: Math.min(260, Math.ceil(implicitWidth))
        }
        Cell { objectName: "status_encoding"; text: bar.app.encoding_label; visible: !bar.narrow }
        Cell { objectName: "status_line_ends"; text: bar.app.line_ending_label; visible: !bar.narrow }
        Cell {
            objectName: "status_words"
            text: bar.counted(bar.app.word_count, "mot", "mots")
            visible: !bar.narrow
        }
        Cell {
            id: message
            objectName: "status_message"
            text: bar.app.status_message
            color: bar.primary
            elide: Text.ElideRight
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            HoverHandler { id: message_hover }
            Controls.ToolTip {
                objectName: "status_message_tooltip"
                visible: message_hover.hovered && message.truncated
                text: message.text
                y: -height - 6
                width: Math.min(implicitWidth, 640)
                font.pixelSize: 12
                contentItem: Text {
                    text: message.text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: "#ffffff"
                }
            }
        }
        RowLayout {
            spacing: 10
            Layout.fillHeight: true
            Cell {
                objectName: "status_errors"
                text: "● " + bar.counted(bar.app.error_count, "erreur", "erreurs")
                color: Theme.dark ? "#ff6b6b" : "#d32f2f"
            }
            Cell {
                objectName: "status_warnings"
                text: "▲ " + bar.counted(bar.app.warning_count, "avertissement", "avertissements")
                color: Theme.dark ? "#f2b713" : "#c77700"
            }
            Cell {
                objectName: "status_suggestions"
                text: "○ " + bar.counted(bar.app.suggestion_count, "suggestion", "suggestions")
                color: Theme.dark ? "#5bc48a" : "#2e7d4f"
            }
        }
        Cell {
            objectName: "status_analysis"
            text: bar.app.engine_ready ? bar.app.analysis_status : "Chargement des dictionnaires…"
            usual: ["À jour", "Analyse…", "En attente", "Non analysé (F7)"]
            elide: Text.ElideRight
            // The usual states always whole; a longer one (loading, an engine error) may be cut.
            Layout.fillWidth: true
            Layout.minimumWidth: Math.ceil(metrics.advanceWidth("Non analysé (F7)"))
            Layout.maximumWidth: Layout.preferredWidth
        }
        Cell {
            objectName: "status_cursor"
            text: bar.app.cursor_position
            usual: ["Ln 8888, Col 888"]
        }
        Cell {
            objectName: "status_zoom"
            text: bar.app.zoom_percent + " %"
            usual: ["400 %"]
        }
    }
}
