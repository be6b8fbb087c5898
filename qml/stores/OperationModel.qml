import QtQuick 2.15

// The six operation components in the order of the quick-start row, with
// their initial states. Labels are translated where they are shown, in the
// context "Operation".
ListModel {
    id: root

    ListElement {
        name: "sun"
        compTextName: QT_TRANSLATE_NOOP("Operation", "Sun")
        visableConfig: true
        config: 1
        compImage1Source: "image://artwork/operation/sun.png"
        compSubmenuOnOff: false
        compSubmenu1State: 2
        compSubmenu2State: 1
        compSubmenu3State: 1
        compSubmenu4State: 0
        compSubmenu1ImageSourceOn: "image://artwork/operation/onSwitch2.png"
        compSubmenu1ImageSourceOff: "image://artwork/operation/offSwitch2.png"
        compSubmenu2ImageSourceOn: "image://artwork/operation/onSwitch2.png"
        compSubmenu2ImageSourceOff: "image://artwork/operation/offSwitch2.png"
        compSubmenu3ImageSourceOn: "image://artwork/operation/onSwitch2.png"
        compSubmenu3ImageSourceOff: "image://artwork/operation/offSwitch2.png"
        compSubmenu4ImageSourceOn: ""
        compSubmenu4ImageSourceOff: ""
        compSubmenu1TextSource: QT_TRANSLATE_NOOP("Operation", "Sensitiv")
        compSubmenu2TextSource: QT_TRANSLATE_NOOP("Operation", "Medium")
        compSubmenu3TextSource: QT_TRANSLATE_NOOP("Operation", "Intensiv")
        compSubmenu4TextSource: ""
        setting: true
        buttonOn: "image://artwork/operation/onSwitch2.png"
        buttonOff: "image://artwork/operation/offSwitch2.png"
        qsState: 2
        qsImageSourceOn: "image://artwork/operation/iconSunOn.png"
        qsImageSourceOff: "image://artwork/operation/iconSunOff.png"
    }
    ListElement {
        name: "audio"
        compTextName: QT_TRANSLATE_NOOP("Operation", "Audio")
        visableConfig: true
        config: 1
        compImage1Source: "image://artwork/operation/audio.png"
        compSubmenuOnOff: false
        compSubmenu1State: 2
        compSubmenu2State: 1
        compSubmenu3State: 1
        compSubmenu4State: 1
        compSubmenu1ImageSourceOn: "image://artwork/operation/onSwitch2.png"
        compSubmenu1ImageSourceOff: "image://artwork/operation/offSwitch2.png"
        compSubmenu2ImageSourceOn: "image://artwork/operation/onSwitch2.png"
        compSubmenu2ImageSourceOff: "image://artwork/operation/offSwitch2.png"
        compSubmenu3ImageSourceOn: "image://artwork/operation/onSwitch2.png"
        compSubmenu3ImageSourceOff: "image://artwork/operation/offSwitch2.png"
        compSubmenu4ImageSourceOn: "image://artwork/operation/onSwitch2.png"
        compSubmenu4ImageSourceOff: "image://artwork/operation/offSwitch2.png"
        compSubmenu1TextSource: QT_TRANSLATE_NOOP("Operation", "Solarium")
        compSubmenu2TextSource: QT_TRANSLATE_NOOP("Operation", "Salon")
        compSubmenu3TextSource: QT_TRANSLATE_NOOP("Operation", "Bluetooth")
        compSubmenu4TextSource: QT_TRANSLATE_NOOP("Operation", "Off")
        setting: true
        buttonOn: "image://artwork/operation/onSwitch2.png"
        buttonOff: "image://artwork/operation/offSwitch2.png"
        qsState: 2
        qsImageSourceOn: "image://artwork/operation/iconAudioOn.png"
        qsImageSourceOff: "image://artwork/operation/iconAudioOff.png"
    }
    ListElement {
        name: "vocara"
        compTextName: QT_TRANSLATE_NOOP("Operation", "Voice")
        visableConfig: true
        config: 1
        compImage1Source: "image://artwork/operation/vocara.png"
        compSubmenuOnOff: true
        compSubmenu1State: 0
        compSubmenu2State: 0
        compSubmenu3State: 0
        compSubmenu4State: 0
        compSubmenu1ImageSourceOn: ""
        compSubmenu1ImageSourceOff: ""
        compSubmenu2ImageSourceOn: ""
        compSubmenu2ImageSourceOff: ""
        compSubmenu3ImageSourceOn: ""
        compSubmenu3ImageSourceOff: ""
        compSubmenu4ImageSourceOn: ""
        compSubmenu4ImageSourceOff: ""
        compSubmenu1TextSource: ""
        compSubmenu2TextSource: ""
        compSubmenu3TextSource: ""
        compSubmenu4TextSource: ""
        setting: true
        buttonOn: "image://artwork/operation/onSwitch2.png"
        buttonOff: "image://artwork/operation/offSwitch2.png"
        qsState: 2
        qsImageSourceOn: "image://artwork/operation/iconVocaraOn.png"
        qsImageSourceOff: "image://artwork/operation/iconVocaraOff.png"
    }
    ListElement {
        name: "aircon"
        compTextName: QT_TRANSLATE_NOOP("Operation", "Aircon")
        visableConfig: true
        config: 1
        compImage1Source: "image://artwork/operation/aircon.png"
        compSubmenuOnOff: true
        compSubmenu1State: 0
        compSubmenu2State: 0
        compSubmenu3State: 0
        compSubmenu4State: 0
        compSubmenu1ImageSourceOn: ""
        compSubmenu1ImageSourceOff: ""
        compSubmenu2ImageSourceOn: ""
        compSubmenu2ImageSourceOff: ""
        compSubmenu3ImageSourceOn: ""
        compSubmenu3ImageSourceOff: ""
        compSubmenu4ImageSourceOn: ""
        compSubmenu4ImageSourceOff: ""
        compSubmenu1TextSource: ""
        compSubmenu2TextSource: ""
        compSubmenu3TextSource: ""
        compSubmenu4TextSource: ""
        setting: true
        buttonOn: "image://artwork/operation/onSwitch2.png"
        buttonOff: "image://artwork/operation/offSwitch2.png"
        qsState: 2
        qsImageSourceOn: "image://artwork/operation/iconAirconOn.png"
        qsImageSourceOff: "image://artwork/operation/iconAirconOff.png"
    }
    ListElement {
        name: "aroma"
        compTextName: QT_TRANSLATE_NOOP("Operation", "Aroma")
        visableConfig: true
        config: 1
        compImage1Source: "image://artwork/operation/aroma.png"
        compSubmenuOnOff: true
        compSubmenu1State: 0
        compSubmenu2State: 0
        compSubmenu3State: 0
        compSubmenu4State: 0
        compSubmenu1ImageSourceOn: ""
        compSubmenu1ImageSourceOff: ""
        compSubmenu2ImageSourceOn: ""
        compSubmenu2ImageSourceOff: ""
        compSubmenu3ImageSourceOn: ""
        compSubmenu3ImageSourceOff: ""
        compSubmenu4ImageSourceOn: ""
        compSubmenu4ImageSourceOff: ""
        compSubmenu1TextSource: ""
        compSubmenu2TextSource: ""
        compSubmenu3TextSource: ""
        compSubmenu4TextSource: ""
        setting: true
        buttonOn: "image://artwork/operation/onSwitch2.png"
        buttonOff: "image://artwork/operation/offSwitch2.png"
        qsState: 2
        qsImageSourceOn: "image://artwork/operation/iconAromaOn.png"
        qsImageSourceOff: "image://artwork/operation/iconAromaOff.png"
    }
    ListElement {
        name: "ruriRavo"
        compTextName: QT_TRANSLATE_NOOP("Operation", "Aqua")
        visableConfig: true
        config: 1
        compImage1Source: "image://artwork/operation/aqua.png"
        compSubmenuOnOff: true
        compSubmenu1State: 0
        compSubmenu2State: 0
        compSubmenu3State: 0
        compSubmenu4State: 0
        compSubmenu1ImageSourceOn: ""
        compSubmenu1ImageSourceOff: ""
        compSubmenu2ImageSourceOn: ""
        compSubmenu2ImageSourceOff: ""
        compSubmenu3ImageSourceOn: ""
        compSubmenu3ImageSourceOff: ""
        compSubmenu4ImageSourceOn: ""
        compSubmenu4ImageSourceOff: ""
        compSubmenu1TextSource: ""
        compSubmenu2TextSource: ""
        compSubmenu3TextSource: ""
        compSubmenu4TextSource: ""
        setting: true
        buttonOn: "image://artwork/operation/onSwitch2.png"
        buttonOff: "image://artwork/operation/offSwitch2.png"
        qsState: 2
        qsImageSourceOn: "image://artwork/operation/iconRuriRavoOn.png"
        qsImageSourceOff: "image://artwork/operation/iconRuriRavoOff.png"
    }
}
