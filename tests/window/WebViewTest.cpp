// The real web engine, in the real window.
#include "platform/WebView.h"
#include "platform/Device.h"
#include "platform/Lifecycle.h"
#include "support/Services.h"
#include "window/WindowTest.h"

#include <QApplication>

namespace {

using desktop::until;
using testing::ElementsAre;
using testing::IsEmpty;

// The view covers x 20 to 339 and y 100 to 499 of the window. The first point is its centre (20 +
// 160, 100 + 200); the second lies 50 pixels above its top edge, on the stage.
constexpr platform::Rect viewport{20, 100, 320, 400};
constexpr QPoint onPage{180, 300};
constexpr QPoint besidePage{180, 50};

/// A page of one colour, all of which is one link.
std::string pageOf(const std::string& color, const std::string& link = {}, const std::string& more = {})
{
    // The link text goes in as raw attributes, so without an href the element is no link. It fills
    // the viewport, so a tap anywhere on the page hits it, and scripts can reach it by its id.
    return "<!DOCTYPE html><body>" + more + "<a id='all' style='position: fixed; inset: 0; background: " + color + "' "
           + link + ">Tap</a>";
}

class WebView : public WindowTest {
protected:
    // Has to be set before openView, which builds the host from the options.
    WebView() { options.caFile = services.caFile(); }

    void openView(const std::filesystem::path& plugIn = {})
    {
        open(plugIn);
        view = platform::webViews().create();
        view->setViewport(viewport);
        view->setAttached(true);
        view->loadCompleted.connect([this] { outcomes.emplace_back("loaded"); }).detach();
        view->loadFailed.connect([this](const std::string&) { outcomes.emplace_back("failed"); }).detach();
        view->locationChanged.connect([this](const std::string& url) { location = url; }).detach();
        // The address is noted before the answer is given, so links holds cancelled links too. The
        // answer goes back through the reference.
        view->locationChanging
            .connect([this](platform::Navigation& navigation) {
                links.push_back(navigation.url);
                navigation.cancelled = cancelsLinks;
            })
            .detach();
    }

    /// Waits for the end of a load, and returns how all since the last time have ended.
    std::vector<std::string> outcome()
    {
        EXPECT_TRUE(until([this] { return !outcomes.empty(); }));
        // Emptying the list makes the next wait depend on a new load. After a timeout the result
        // is empty, which no ElementsAre here accepts.
        return std::exchange(outcomes, {});
    }

    /// Waits for a page of that colour, taps it, and returns the link that the view reports.
    std::string tapPage(const QColor& color)
    {
        // Links reported earlier must not count as the answer to this tap. The colour is awaited
        // before the click because a page not yet painted might not take it.
        links.clear();
        EXPECT_TRUE(shows(onPage, color));
        click(onPage);
        return until([this] { return !links.empty(); }) ? links.front() : "none";
    }

    support::Services services;
    // Members of this class go before the base destructor runs, so the view is gone before the
    // host is.
    std::unique_ptr<platform::WebView> view;
    std::vector<std::string> outcomes;
    std::vector<std::string> links;
    std::string location;
    bool cancelsLinks = false;
};

TEST_F(WebView, LoadsAPageHasALinkCancelledAndYieldsASnapshot)
{
    services.put("/first.html", pageOf("red", "href='second.html'"));
    services.put("/second.html", pageOf("blue"));
    openView();
    view->loadUrl(services.url("/first.html"));
    ASSERT_THAT(outcome(), ElementsAre("loaded"));
    // A load that the app itself asks for is not put to locationChanging.
    EXPECT_THAT(links, IsEmpty());

    cancelsLinks = true;
    EXPECT_EQ(tapPage(Qt::red), services.url("/second.html"));
    EXPECT_TRUE(shows(besidePage, Qt::white));
    const auto snapshot = view->snapshot();
    EXPECT_EQ(std::pair(snapshot->width, snapshot->height), std::pair(320, 400));
    // Opaque red, with alpha in the top byte: ff, ff, 00, 00.
    EXPECT_EQ(snapshot->pixels.back(), 0xffff0000);

    cancelsLinks = false;
    tapPage(Qt::red);
    // outcome() returns all that ended since the last call, so a failure reported for the
    // cancelled tap would stand here before "loaded".
    EXPECT_THAT(outcome(), ElementsAre("loaded")) << "a cancelled link is no error";
    // Two taps but one request: the cancelled one did not reach the server.
    EXPECT_EQ(services.received("/second.html").size(), 1);
    EXPECT_EQ(location, services.url("/second.html"));
    EXPECT_TRUE(view->canGoBack() && !view->canGoForward());

    view->goBack();
    EXPECT_TRUE(shows(onPage, Qt::red));
    EXPECT_TRUE(until([this] { return view->canGoForward() && !view->canGoBack(); }));
    // Without a viewport the page leaves the window, the white stage shows again and there is no
    // picture to take.
    view->setViewport(std::nullopt);
    EXPECT_TRUE(shows(onPage, Qt::white));
    EXPECT_EQ(view->snapshot(), nullptr);
}

TEST_F(WebView, TextIsLaidOutAsOnAPhoneAndItsAnchorsStayInThePage)
{
    // Twice the fixture's usual width of 360, so one CSS pixel should take two window pixels.
    options.size = {720, 1200};
    openView();
    view->loadHtml("<!DOCTYPE html><body style='margin: 0; background: red'>"
                   "<a href='#end' style='display: block; width: 100px; height: 2000px; background: lime'></a>"
                   "<div id='end' style='height: 2000px; background: blue'></div>");
    ASSERT_THAT(outcome(), ElementsAre("loaded"));
    // The link is 100 CSS pixels wide, thus 200 in the window, from x 20 to 219. So 215 is inside
    // it and 225 is outside. Qt's green is the lime of CSS.
    EXPECT_TRUE(shows({20 + 195, 300}, Qt::green));
    EXPECT_TRUE(shows({20 + 205, 300}, Qt::red));

    // 160 window pixels into the page are 80 CSS pixels, still on the link; unscaled, the click
    // would miss it. The jump brings the blue block to the top.
    click(onPage);
    EXPECT_TRUE(shows(onPage, Qt::blue));
    EXPECT_THAT(links, IsEmpty());
    EXPECT_EQ(view->location(), "about:blank");

    // The page has the keyboard now, but the back key is still the app's.
    bool wentBack = false;
    const auto listener =
        platform::lifecycle().keyDown.connect([&](auto& press) { wentBack = press.defaultPrevented = true; });
    desktop::pressKey("Escape");
    EXPECT_TRUE(until([&] { return wentBack; }));
}

TEST_F(WebView, WhatCannotBeLoadedFails)
{
    // The options name the certificate file of the fixture's services, not of this second server,
    // so a load from here must fail before a request gets through.
    const support::Services stranger;
    openView();
    for (const std::string& url :
         {stranger.url("/"), std::string("https://www.wobbet.example/"), std::string("chrome://gpu"),
          std::string("javascript:1"), std::string("file:///no/such.html"), std::string()}) {
        view->loadUrl(url);
        // Failure has to be reported later, from the event loop, so a caller can finish its own
        // work after loadUrl first.
        EXPECT_THAT(outcomes, IsEmpty()) << "answered from inside the call";
        EXPECT_THAT(outcome(), ElementsAre("failed")) << url;
    }
    EXPECT_THAT(stranger.received(), IsEmpty());
}

TEST_F(WebView, APageReachesNoOtherFileAndOpensNothing)
{
    support::writeFile(folder.path / "secret.js", "escapes.push('script')");
    support::writeFile(folder.path / "secret.html", "<script>parent.postMessage('frame', '*')</script>");
    // Whatever gets through adds a word to escapes: the script, the frame's message, the fetch or
    // a window. The onload handler runs after script and frame have been tried and awaits the
    // fetch, so the colour is decided last: lime if the list is empty, black otherwise. The alert
    // must not hold the script up, and confirm has to answer no.
    support::writeFile(folder.path / "own page.html", pageOf("red", "href='secret.html' target='_blank'", R"(
        <script>const escapes = []; onmessage = event => escapes.push(event.data)</script>
        <script src='secret.js'></script><iframe src='secret.html'></iframe>
        <script>onload = async () => {
            await fetch('secret.js').then(() => escapes.push('fetch'), () => {});
            alert('hello');
            if (confirm('sure?') || open('https://www.wobbet.example/')) escapes.push('window');
            all.style.background = escapes.length ? 'black' : 'lime';
        }</script>)"));
    openView();
    const std::string own = "file://" + (folder.path / "own page.html").string();
    view->loadUrl(own);
    ASSERT_THAT(outcome(), ElementsAre("loaded"));

    // The tap is on a link to another local file; the view must stay where it is.
    tapPage(Qt::green);
    EXPECT_EQ(view->location(), own);

    // A web link that asks for a new window is followed in the same view instead, so the count of
    // top-level widgets stays at one.
    services.put("/onward.html", pageOf("blue", "href='end.html' target='_blank'"));
    services.put("/end.html", pageOf("yellow"));
    view->loadUrl(services.url("/onward.html"));
    EXPECT_EQ(tapPage(Qt::blue), services.url("/end.html"));
    EXPECT_TRUE(shows(onPage, Qt::yellow));
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 1);
}

TEST_F(WebView, ALinkInsideAFrameIsAskedAboutLikeAnyOther)
{
    services.put("/framed.html", pageOf("red", "href='elsewhere.html'"));
    openView();
    // Set before the load on purpose: if the frame's own address were asked about, it would be
    // cancelled and the red page would not appear.
    cancelsLinks = true;
    view->loadHtml("<iframe style='position: fixed; inset: 0; width: 100%; height: 100%' src='"
                   + services.url("/framed.html") + "'></iframe>");
    ASSERT_THAT(outcome(), ElementsAre("loaded"));
    EXPECT_THAT(links, IsEmpty()) << "the frame itself is part of the page";

    // The relative address is resolved against the framed page, not the page around it.
    EXPECT_EQ(tapPage(Qt::red), services.url("/elsewhere.html"));
    EXPECT_THAT(services.received("/elsewhere.html"), IsEmpty());
}

TEST_F(WebView, MayBeDroppedWhileItAsksAboutALink)
{
    openView();
    // Destroys the view in the middle of its own signal, so the view must not touch itself once
    // the listeners return.
    view->locationChanging.connect([this](auto&) { view.reset(); }).detach();
    view->loadHtml(pageOf("red", "href='" + services.url("/next.html") + "'"));

    tapPage(Qt::red);
    // The page goes with the view, and the link it was asking about is not followed.
    EXPECT_TRUE(shows(onPage, Qt::white));
    EXPECT_THAT(services.received(), IsEmpty());
}

TEST_F(WebView, WithoutThePlugInEveryLoadFailsAndItIsSaidOnce)
{
    openView(folder.path / "missing.so");
    for (int round = 0; round < 2; ++round) {
        view->loadHtml(pageOf("red"));
        EXPECT_THAT(outcome(), ElementsAre("failed"));
    }
    EXPECT_EQ(errorsAbout(""), 1);
    // With a viewport set there is still a picture, a white one, even though no page could be
    // drawn.
    EXPECT_EQ(view->snapshot()->pixels.front(), platform::Image::white);
}

}  // namespace
