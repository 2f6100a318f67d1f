#pragma once

#include "ui/layout/Layout.h"

namespace zemlin {

/// Flows its object's active children into rows across a content widget, or into columns down it, starting at its
/// top left. A child too big for the area still gets a row or column of its own.
class TableLayout : public Layout {
public:
    static void Describe(TypeBuilder<TableLayout>& type);

    float HorizontalPadding() const { return _horizontalPadding; }

private:
    void Align_Internal() override;
    void FillRows(const Widget& area);
    void FillColumns(const Widget& area);

    Ref<Widget> _contentArea;      ///< When unset, the widget on the layout's own object.
    float _horizontalPadding = 0;  ///< Units between neighbours in a row, or between columns.
    float _verticalPadding = 0;    ///< Units between rows, or between neighbours in a column.
    bool _fillVertically = false;
};

}  // namespace zemlin
