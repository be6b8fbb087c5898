import QtQuick 2.15
import "SettingsCatalogue.js" as Catalogue

// One sub-page of a settings page. Its controls come from the catalogue
// entry of its name: up to three, each in the loader of its order, placed
// in the area the entry names.
SettingsCompForm {
    id: root

    property Item settingsPage
    property string subPageName
    property int position: 0
    property int pageCount: 0
    readonly property string headingLabel: heading.text
    readonly property string positionLabel: positionText.text

    function area(name) {
        switch (name) {
        case "item3_1": return item3_1
        case "item3_2": return item3_2
        case "item3_3": return item3_3
        case "item2_1": return item2_1
        case "item2_2": return item2_2
        case "item1l_1": return item1l_1
        }
        return null
    }

    // Initial properties of a control: its texts in the current language,
    // its identifiers as the registry holds them now.
    function initialProperties(entry) {
        var properties = {}
        var name
        for (name in entry.texts)
            properties[name] = qsTranslate("SettingsCatalogue", entry.texts[name])
        for (name in entry.keys) {
            var value = definesData[entry.keys[name]]
            if (value === undefined)
                console.warn("settings:", subPageName, "names the unknown key", entry.keys[name])
            properties[name] = value === undefined ? 0 : value
        }
        for (name in entry.props)
            properties[name] = entry.props[name]
        if (entry.level !== undefined)
            properties.securelevel = entry.level
        return properties
    }

    function build() {
        var controls = Catalogue.controlsOf(subPageName)
        var loaders = [loader1, loader2, loader3]
        for (var i = 0; i < controls.length && i < loaders.length; ++i) {
            var slot = area(controls[i].area)
            if (!slot) {
                console.warn("settings:", subPageName, "names the unknown area", controls[i].area)
                continue
            }
            var properties = initialProperties(controls[i])
            properties.objectName = subPageName + "_" + (i + 1)
            loaders[i].parent = slot
            loaders[i].setSource(Qt.resolvedUrl("../" + controls[i].document + ".qml"), properties)
            loaders[i].active = true
        }
        heading.text = settingsPage && settingsPage.settingsListmodel
                ? settingsPage.settingsListmodel.titel(position) : ""
    }

    objectName: "subPage_" + subPageName
    positionText.text: (position + 1) + "/" + pageCount

    Component.onCompleted: build()
}
