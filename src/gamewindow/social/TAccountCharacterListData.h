#pragma once
// One account search result's characters for QML; a new result brings a new object.

#include "friends/TAccountCharacterListEntry.h"

#include <QObject>

#include <vector>

namespace quarn::gamewindow {

class TAccountCharactersModel;

class TAccountCharacterListData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* accountCharactersModel READ accountCharactersModel CONSTANT)

public:
    explicit TAccountCharacterListData(
        std::vector<friends::TAccountCharacterListEntry> characters, QObject* parent = nullptr);

    QObject* accountCharactersModel() const;
    TAccountCharactersModel* model() const { return m_model; }

private:
    TAccountCharactersModel* m_model;
};

} // namespace quarn::gamewindow
