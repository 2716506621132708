/*
 * Looks up the text field and the scroller clip that carry the request number, such as "text_2"
 * and "scroller_2", so the panel's playhead must already stand on that request's frame.
 */
#include "app/ipadinfop/tabControl.h"

#include "app/ipadinfop/stageWebViewForTabs.h"
#include "app/resizeForAndroid.h"
#include "stage/TextField.h"

namespace app::ipadinfop {

tabControl::tabControl(unsigned request, const stage::MovieClip& panelClip, const std::string& content,
                       const std::string& assetUrl, stageWebViewForTabs& webView, bool noGrab)
    : theTextBox(panelClip.textField("text_" + std::to_string(request)))
{
    const auto scroller = panelClip.clip("scroller_" + std::to_string(request));
    if (const auto mask = scroller ? scroller->child("theMask") : nullptr) {
        const stage::Point corner = mask->localToGlobal({});
        // The corner is already in stage coordinates, but the mask's width and height still need
        // the scale factor. The rectangle must be set before showHtml, which loads into it.
        const double scale = resizeForAndroid::theScaleFactor;
        webView.setViewPort({corner.x, corner.y, mask->width() * scale, mask->height() * scale});
        const bool isFile = !assetUrl.empty();
        webView.showHtml(isFile ? assetUrl : content, true, false, isFile, noGrab);
        b_inWebView = true;
    }
    if (theTextBox)
        theTextBox->setHtmlText(content);
}

void tabControl::destroy()
{
    if (theTextBox)
        theTextBox->setText("");
    theTextBox.reset();
}

}  // namespace app::ipadinfop
