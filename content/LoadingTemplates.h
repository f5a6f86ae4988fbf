#pragma once
// The UI root (a canvas with the layers "bot", "mid" and "top") and the UI input dispatcher.

void RegisterLoadingTemplates();
