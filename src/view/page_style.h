#pragma once

#include <string_view>

namespace tubnet {

// The style of the network page.
inline constexpr std::string_view PAGE_STYLE = R"(body { font-family: sans-serif; margin: 1em 2em; }
svg { background: #ffffff; display: block; }
svg.plan { border: 1px solid #888888; overflow: hidden; cursor: grab; touch-action: none; }
svg text { font-family: sans-serif; }
svg.live .axis, svg.live-numbers .n { display: none; }
.error { border: 3px solid #e00000; padding: 0.5em 1em; color: #a00000; }
.facts { color: #000000; display: flex; flex-wrap: wrap; gap: 1em 2em; align-items: flex-start; }
.warnings { border: 3px solid #ff8c00; padding: 0.5em 1em; }
table { border-collapse: collapse; margin: 0.5em 0 2em 0; }
td, th { border: 1px solid #aaaaaa; padding: 0.1em 0.6em; text-align: right; }
.facts table { max-width: 34em; }
.facts td, .facts th { text-align: left; }
.legend span { display: inline-block; margin-right: 1.2em; }
.tip { position: fixed; display: none; pointer-events: none; background: #ffffe8; border: 1px solid #888888; padding: 0.1em 0.4em; font-size: 0.85em; }
.swatch { display: inline-block; width: 0.9em; height: 0.9em; border-radius: 50%; vertical-align: middle; margin-right: 0.3em; }
)";

// Zoom, pan and hover texts for the plans: the wheel zooms about the pointer,
// a drag moves the plan, a double click goes back; the row and column numbers
// follow the view, and node numbers appear where the cells are drawn large
// enough to hold them. Over a node or a tube its text shows, taken from the
// list that follows each plan. "#zoom=F,X,Y" in the page's address opens
// every plan F times enlarged about (X, Y). Without scripts the plans stay as
// drawn, numbers included.
inline constexpr std::string_view PAGE_SCRIPT =
    R"(addEventListener("DOMContentLoaded", function () {
  var zoom = /zoom=([0-9.]+),([-0-9.e]+),([-0-9.e]+)/.exec(location.hash);
  if (zoom && !(+zoom[1] > 0 && isFinite(+zoom[1]) && isFinite(+zoom[2]) && isFinite(+zoom[3])))
    zoom = null;
  var tip = document.createElement("div");
  tip.className = "tip";
  document.body.appendChild(tip);
  document.querySelectorAll("svg.plan").forEach(function (svg) { plan(svg, zoom, tip); });
});
function edges(svg, name, count) {
  var given = svg.getAttribute("data-" + name);
  if (given) return given.split(" ").map(Number);
  var all = [];
  for (var i = 0; i <= count; ++i) all.push(i);
  return all;
}
function plan(svg, zoom, tip) {
  var NS = "http://www.w3.org/2000/svg";
  var home = svg.getAttribute("viewBox").split(" ").map(Number);
  var view = home.slice();
  var columns = edges(svg, "column-edges", +svg.getAttribute("data-columns"));
  var rows = edges(svg, "row-edges", +svg.getAttribute("data-rows"));
  var smallest = +svg.getAttribute("data-smallest-cell");
  var list = svg.nextElementSibling, items = null;
  function parse() {
    if (items) return items;
    items = { nodes: [], tubes: [] };
    if (!list || !list.classList.contains("hover")) return items;
    list.textContent.split("\n").forEach(function (line) {
      var bar = line.indexOf("|");
      if (bar < 0) return;
      // The page's text is written with XML's five entities, which a script's
      // text keeps as they stand.
      var v = line.slice(0, bar).trim().split(" ").map(Number), text = line.slice(bar + 1).trim()
        .replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&quot;/g, "\"")
        .replace(/&apos;/g, "'").replace(/&amp;/g, "&");
      if (v.length == 3) items.nodes.push([v[0], v[1], v[2], text]);
      else if (v.length == 4) items.tubes.push([v[0], v[1], v[2], v[3], text]);
    });
    return items;
  }
  // The script draws the numbers along the edges from now on, and the node
  // numbers too where the plan has the list to draw them from.
  svg.classList.add("live");
  if (list && list.classList.contains("hover")) svg.classList.add("live-numbers");
  var live = document.createElementNS(NS, "g");
  svg.appendChild(live);
  function text(x, y, size, anchor, value) {
    var t = document.createElementNS(NS, "text");
    t.setAttribute("x", x); t.setAttribute("y", y); t.setAttribute("font-size", size);
    t.setAttribute("text-anchor", anchor); t.textContent = value;
    live.appendChild(t);
  }
  function step(cell, needed) {
    var steps = [1, 2, 5];
    if (!(cell > 0)) return 1e9;
    for (var scale = 1; scale < 1e9; scale *= 10)
      for (var k = 0; k < 3; ++k)
        if (steps[k] * scale * cell >= needed) return steps[k] * scale;
    return 1e9;
  }
  function numbers(at, count, first, last, needed, draw) {
    var s = step(smallest * px(), needed);
    for (var i = 1; i <= count; ++i) {
      if (i % s != 0 && !(i == 1 && s >= 10)) continue;
      var centre = (at[i - 1] + at[i]) / 2;
      if (centre >= first && centre <= last) draw(centre, i);
    }
  }
  // The width the plan is drawn in, without asking the browser for its layout.
  function px() { return svg.width.baseVal.value / view[2]; }
  function show() {
    svg.setAttribute("viewBox", view.join(" "));
    // Marks drawn at a quarter of the smallest cell take over from those of
    // the whole plan as soon as they are large enough to see.
    svg.querySelectorAll("g.near").forEach(function (near) {
      var close = +near.getAttribute("data-radius") * px() >= 2.5;
      near.setAttribute("display", close ? "inline" : "none");
      near.previousElementSibling.setAttribute("display", close ? "none" : "inline");
    });
    while (live.firstChild) live.removeChild(live.firstChild);
    var unit = 1 / px(), font = 10 * unit;
    var top = Math.max(view[1] + font * 1.2, -font * 0.4);
    // Row numbers right-aligned in the margin while it shows, else at the
    // left edge of the view.
    var margin = (String(rows.length - 1).length * 6.5 + 5) * unit;
    var inside = view[0] > -margin, left = inside ? view[0] + font * 0.3 : -font * 0.5;
    var digits = String(columns.length - 1).length;
    numbers(columns, columns.length - 1, view[0], view[0] + view[2], digits * 6.5 + 6,
      function (x, i) { text(x, top, font, "middle", i); });
    numbers(rows, rows.length - 1, view[1] + font, view[1] + view[3], 13, function (y, i) {
      text(left, y + font * 0.35, font, inside ? "start" : "end", i); });
    if (smallest * px() >= 20) {
      var nodes = parse().nodes, shown = 0;
      for (var n = 0; n < nodes.length && shown < 3000; ++n) {
        var x = nodes[n][0], y = nodes[n][1], r = nodes[n][2];
        if (x < view[0] || x > view[0] + view[2] || y < view[1] || y > view[1] + view[3]) continue;
        text(x + r * 1.2, y - r * 1.2, 9 * unit, "start", nodes[n][3].split(",")[0].slice(5));
        ++shown;
      }
    }
  }
  function at(e) {
    var box = svg.getBoundingClientRect();
    return [view[0] + (e.clientX - box.left) / box.width * view[2],
            view[1] + (e.clientY - box.top) / box.height * view[3]];
  }
  // The text of the node or tube under the pointer, if any.
  function found(p) {
    var unit = 1 / px(), best = null, distance = Infinity, all = parse();
    all.nodes.forEach(function (n) {
      var d = Math.hypot(n[0] - p[0], n[1] - p[1]);
      if (d <= Math.max(n[2] * 1.3, 5 * unit) && d < distance) { best = n[3]; distance = d; }
    });
    if (best) return best;
    all.tubes.forEach(function (t) {
      var dx = t[2] - t[0], dy = t[3] - t[1], length = dx * dx + dy * dy;
      var f = length > 0 ? Math.max(0, Math.min(1, ((p[0] - t[0]) * dx + (p[1] - t[1]) * dy) / length)) : 0;
      var d = Math.hypot(t[0] + f * dx - p[0], t[1] + f * dy - p[1]);
      if (d <= 4 * unit && d < distance) { best = t[4]; distance = d; }
    });
    return best;
  }
  if (zoom) {
    var f = +zoom[1], w = home[2] / f, h = home[3] / f;
    view = [+zoom[2] - w / 2, +zoom[3] - h / 2, w, h];
  }
  show();
  svg.addEventListener("wheel", function (e) {
    if (e.deltaY == 0) return;
    var f = e.deltaY > 0 ? 1.25 : 0.8, width = svg.width.baseVal.value;
    if (view[2] * f > home[2] * 2 || smallest * width / (view[2] * f) > 400) return;
    e.preventDefault();
    var p = at(e);
    view = [p[0] - (p[0] - view[0]) * f, p[1] - (p[1] - view[1]) * f, view[2] * f, view[3] * f];
    show();
  }, { passive: false });
  var drag = null;
  svg.addEventListener("pointerdown", function (e) {
    drag = [e.clientX, e.clientY, view[0], view[1]];
    tip.style.display = "none";
    svg.setPointerCapture(e.pointerId);
  });
  svg.addEventListener("pointermove", function (e) {
    if (!drag) {
      var text = found(at(e));
      tip.style.display = text ? "block" : "none";
      if (text) {
        tip.textContent = text;
        tip.style.left = e.clientX + 14 + "px";
        tip.style.top = e.clientY + 14 + "px";
      }
      return;
    }
    var unit = 1 / px();
    view[0] = drag[2] - (e.clientX - drag[0]) * unit;
    view[1] = drag[3] - (e.clientY - drag[1]) * unit;
    show();
  });
  ["pointerup", "pointercancel", "lostpointercapture"].forEach(function (name) {
    svg.addEventListener(name, function () { drag = null; });
  });
  svg.addEventListener("pointerleave", function () { tip.style.display = "none"; });
  svg.addEventListener("dblclick", function () { view = home.slice(); show(); });
}
)";

} // namespace tubnet
