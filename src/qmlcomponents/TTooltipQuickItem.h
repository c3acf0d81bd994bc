#pragma once
// The QML item "Tooltip": a tooltip area that shows a text (plain or rich, wrapped at a
// maximum width) in the program's tooltip template; without text it shows nothing.

#include "qmlcomponents/TTooltipAreaQuickItem.h"

namespace quarn::qmlcomponents {

class TTooltipQuickItem : public TTooltipAreaQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString text READ getText WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int maxWidth READ getMaxWidth WRITE setMaxWidth NOTIFY maxWidthChanged)
    Q_PROPERTY(bool useRichText READ getUseRichText WRITE setUseRichText NOTIFY useRichTextChanged)
public:
    static const QUrl templateUrl;

    explicit TTooltipQuickItem(QQuickItem* parent = nullptr);

    QString getText() const;
    void setText(const QString& text);
    int getMaxWidth() const;
    void setMaxWidth(int maxWidth);
    bool getUseRichText() const;
    void setUseRichText(bool useRichText);

    // Throws std::runtime_error with the component's errors when the template does not load.
    void componentComplete() override;

signals:
    void textChanged();
    void maxWidthChanged();
    void useRichTextChanged();

private slots:
    void onBeforeTooltipShow();

private:
    QString m_text;
    int m_maxWidth = 0;
    bool m_useRichText = false;
};

} // namespace quarn::qmlcomponents
