// The radio buttons that choose the shown page of each page book.
#include "ui/window/hbform.h"

void THBForm::RadioButton1Click(QObject*) { Notebook1->SetPageIndex(0); }
void THBForm::RadioButton2Click(QObject*) { Notebook1->SetPageIndex(1); }
void THBForm::RadioButton3Click(QObject*) { Notebook1->SetPageIndex(2); }
// The R'G'B' button shows page 3 and the YPbPr button page 4.
void THBForm::RadioButton5Click(QObject*) { Notebook1->SetPageIndex(3); }
void THBForm::RadioButton4Click(QObject*) { Notebook1->SetPageIndex(4); }
void THBForm::CIELUClick(QObject*) { Notebook1->SetPageIndex(5); }
void THBForm::RadioButton6Click(QObject*) { Notebook1->SetPageIndex(6); }
void THBForm::RadioButton7Click(QObject*) { Notebook1->SetPageIndex(7); }

void THBForm::RadioButton8Click(QObject*) { Notebook2->SetPageIndex(0); }
void THBForm::RadioButton9Click(QObject*) { Notebook2->SetPageIndex(1); }
void THBForm::RadioButton10Click(QObject*) { Notebook2->SetPageIndex(2); }
void THBForm::RadioButton11Click(QObject*) { Notebook2->SetPageIndex(3); }
