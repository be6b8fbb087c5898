import QtQuick 2.15
import "../stores"

// Shows the language the controller reports and asks it for another one; in
// demo mode the display switches by itself.
LanguageForm {
    id: root

    property int pageNumber: 0
    // The language shown as chosen: its flag is drawn full size.
    property bool german: false

    heading.text: qsTr("language servicemenu") + trans.emptyString
    germanFlag.scale: german ? 1.0 : 0.7
    britishFlag.scale: german ? 0.7 : 1.0

    // Made after the first menu messages perhaps: start from the latest.
    Component.onCompleted: {
        if (!LinkStore.demoMode)
            german = SessionStore.mLanguage === 0
    }

    Connections {
        target: root.germanArea

        function onClicked() {
            if (!LinkStore.request(definesData.languagePage_language_de)) {
                root.german = true
                trans.selectLanguage("de")
            }
        }
    }

    Connections {
        target: root.britishArea

        function onClicked() {
            if (!LinkStore.request(definesData.languagePage_language_gb)) {
                root.german = false
                trans.selectLanguage("gb")
            }
        }
    }

    Connections {
        target: SessionStore

        function onMenuMessageApplied(menuNo, menuChanged, canSecurelevel, language) {
            if (!LinkStore.demoMode)
                root.german = language === 0
        }
    }
}
