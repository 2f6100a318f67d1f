#pragma once

#include <stdexcept>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Shared.h"
#include "ui/lists/Container.h"

namespace zemlin::TScrollView {

/// What a screen writes to show its records in a recycling list: how many there are, what kind of cell each takes,
/// and how to bind one into a cell.
class AbstractListAdapter : public Object {
public:
    /// With the index to show at the top.
    Event<int> onNotifyDataSetChanged;

    virtual int GetDataEntryCount() const = 0;
    /// Receives a pooled cell of the entry's kind, or none, in which case it makes one from the template of that kind.
    /// Then binds the entry into it, which a measure pass may skip, as it only needs the cell's size.
    virtual Shared<Container> GetContainer(Shared<Container> container, int dataIndex, bool isMeasurePass) = 0;
    /// Cells of one kind must be interchangeable: they share a pool and a size.
    virtual int GetModelType(int /*index*/) const { return 0; }

    /// Makes every list that shows this refill from `selection`.
    void NotifyDataSetChanged(int selection) { onNotifyDataSetChanged.Raise(selection); }
};

/// An adapter over a list of records.
template <class T>
class ListAdapter : public AbstractListAdapter {
public:
    explicit ListAdapter(std::vector<T> list) : _dataList(std::move(list)) {}

    std::vector<T>& dataList() { return _dataList; }
    const std::vector<T>& dataList() const { return _dataList; }
    const T& GetDataItem(int index) const { return _dataList.at(index); }
    int GetDataEntryCount() const override { return static_cast<int>(_dataList.size()); }
    Shared<Container> GetContainer(Shared<Container> /*container*/, int /*dataIndex*/,
                                   bool /*isMeasurePass*/) override {
        throw std::logic_error("Every list adapter binds its own cells.");
    }

private:
    std::vector<T> _dataList;
};

}  // namespace zemlin::TScrollView
