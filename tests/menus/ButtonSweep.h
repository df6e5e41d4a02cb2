#pragma once

#include <map>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class UILabel;
}

// The buttons a player sees and can press: active, enabled, drawn (not faded out, not parked
// before or behind the GUI camera), with their middle inside the screen and inside every clipping
// panel above them.
std::vector<Engine::GameObject*> VisibleButtons();

// Each visible button aimed at as the scripted run's "press" step aims, one line per fault:
// a button whose touch lands on another widget or on none ("A/B lands on \"C\" (X/C)"); and, with
// a panel in front (the objects `front` names, by path), a button outside it that still takes its
// own touch ("A/B takes a touch beside the panel in front"). Empty when nothing is wrong.
std::vector<std::string> UnreachableButtons(const std::vector<std::string>& front = {});

// The visible buttons not whole on the screen: one line each ("A/B is cut by the screen's edge").
std::vector<std::string> ButtonsCutByTheScreenEdge();

// The widgets outside the panel in front that are drawn after its first widget and over the area
// its widgets cover: one line each ("A/B draws over the panel in front").
std::vector<std::string> DrawnOverFront(const std::vector<std::string>& front);

// Among the labels and buttons below the object at `path`: the labels a player sees whose printed
// text (taken round the label's middle) reaches onto a visible button they do not belong to, one
// line each ("A/B lies on C/D").
std::vector<std::string> LabelsOnOtherButtons(const std::string& path);

// The labels a player sees below the widget at `frame` whose printed text reaches outside that
// widget less its `border` (the frame's drawn edge) on each side, one line each
// ("A/B \"text\" reaches outside F"). With `labels` set, the labels below that object instead (a
// page whose frame is a sibling of its texts).
std::vector<std::string> LabelsOutside(const std::string& frame, float border, const std::string& labels = "");

// The texts of the labels a player sees (drawn, with text, their middle on screen and inside their
// clipping panels), by object path; a path that several labels share is numbered "path#2" on.
std::map<std::string, std::string> VisibleLabelTexts();
// The same labels themselves.
std::map<std::string, Engine::UILabel*> VisibleLabels();

// Lays the interface out for a screen of this size, as a window resized to it does.
void UseScreenSize(int width, int height);

// "UI Root/Hub/BtnNext": the object's path from its scene's top level.
std::string ObjectPath(const Engine::GameObject& object);
