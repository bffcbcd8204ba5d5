/*
 * Places books by their shelved bounds and pivot and leaves everything else to QvPropsContainer.
 * Each override asks AsFreeBook first and treats the item as an ordinary one when that gives null.
 */
#include "world/containers/book_shelf.h"

#include "world/props/book.h"

namespace dollhouse {
namespace {

constexpr int DepthSteps = 16;

Ref<QvPropsDataBook> AsFreeBook(Ref<QvPropsData> item) {
    const auto book = item.As<QvPropsDataBook>();
    return book && !book->ContainOther() ? book : nullptr;
}

}  // namespace

bool QvPropsContainerBookShelf::CanContain(Ref<QvPropsData> item) {
    const auto book = AsFreeBook(item);
    return book ? _canContain && _placeRect.width >= book->ShelfedBoundRect().width
                : QvPropsContainer::CanContain(item);
}

Vec3 QvPropsContainerBookShelf::GetContainPoint(Ref<QvPropsData> item) {
    const auto book = AsFreeBook(item);
    return book ? GetTransform()->ToWorld(GetLocalPlacePointBook(book, book->ShelfedWorldPivot()))
                : QvPropsContainer::GetContainPoint(item);
}

bool QvPropsContainerBookShelf::ContainObject(Ref<QvPropsData> item) {
    const auto book = AsFreeBook(item);
    return book ? InternalContainObject(book, GetLocalPlacePointBook(book, book->ShelfedWorldPivot()))
                : QvPropsContainer::ContainObject(item);
}

Vec3 QvPropsContainerBookShelf::GetLocalPlacePointBook(Ref<QvPropsDataBook> book, Vec2 fromWorldPoint) {
    const QvPropsData::Corners corners = book->GetShelfedWorldBoundPoints();
    const Ref<Transform> shelf = GetTransform();
    // The step runs from 1 to 15, then 0, and round again. GetContainPoint comes through here too,
    // so merely asking for a point uses up a step.
    _depthStep = (_depthStep + 1) % DepthSteps;
    return {ShiftInside(shelf->ToLocal(fromWorldPoint), shelf->ToLocal(corners[0]).x, shelf->ToLocal(corners[1]).x),
            static_cast<float>(_depthStep) * containZOffset};
}

bool QvPropsContainerBookShelf::InternalContainObject(Ref<QvPropsData> item, Vec3 place) {
    const auto book = AsFreeBook(item);
    const auto state = book ? book->State() : QvPropsDataBook::BookState::Normal;
    // Set before the base call, so that the base measures and attaches the book in its shelved
    // state.
    if (book) book->SetState(QvPropsDataBook::BookState::Shelfed);
    // The result can be true even when the floor took the book instead, so Holds, not taken, tells
    // whether it stayed on this shelf.
    const bool taken = QvPropsContainer::InternalContainObject(item, place);
    // One that has no place here in sight goes elsewhere as it came.
    if (book && !Holds(book)) book->SetState(state);
    return taken;
}

}  // namespace dollhouse
