import QtQuick

// One line of a mood's grid: the left tense and, when the record has one, the right tense,
// side by side. Box layouts cannot give these sizes, so the row places its blocks itself:
// 8 px in from the left, 24 px between the blocks, each block 45 % of the room left for
// blocks but never narrower than its widest line; both blocks as tall as the taller one.
// `modelData` is a ConjRow record.
Item {
    id: row
    required property var modelData
    objectName: "conj_row"
    readonly property bool has_right: modelData.has_right
    readonly property real share: 0.45 * (width - 8 - (has_right ? 24 : 0))
    height: Math.max(left_block.preferred_height, has_right && right_loader.item ? right_loader.item.preferred_height : 0)

    TenseColumn {
        id: left_block
        objectName: "tense_left"
        x: 8
        width: Math.max(row.share, natural_width)
        height: row.height
        tense: row.modelData.left
    }
    Loader {
        id: right_loader
        active: row.has_right
        x: left_block.x + left_block.width + 24
        sourceComponent: TenseColumn {
            objectName: "tense_right"
            width: Math.max(row.share, natural_width)
            height: row.height
            tense: row.modelData.right
        }
    }
}
