import QtQuick 2.15
import "SettingsCatalogue.js" as Catalogue

// The sub-page list of one settings page, filled from the catalogue by its
// page before the page's views are given the list. Roles: name (selects the controls), titel (untranslated title),
// subPageIndex (the number the controller knows the sub-page by).
ListModel {
    id: root

    // Menu number of the page whose list this is.
    property int pageNumber: -1
    property bool filled: false

    // Translated title of the sub-page at a position, empty elsewhere.
    function titel(position) {
        if (position < 0 || position >= count)
            return ""
        return qsTranslate("SettingsCatalogue", get(position).titel)
    }

    function fill() {
        clear()
        var entries = Catalogue.subPagesOf(Catalogue.pageOf(pageNumber, definesData), definesData)
        for (var i = 0; i < entries.length; ++i)
            append(entries[i])
        filled = true
    }

    onPageNumberChanged: if (filled) fill()
}
