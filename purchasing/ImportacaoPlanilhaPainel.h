// "Importar Planilha" of a supplier position: chooses the file, shows the preview and
// takes the accepted lines into the offer, then shows them on the screen.
#pragma once

class PainelFornecedor;
class TF_CotacaoCompraDetalhe;

void ImportaPlanilhaFornecedor(TF_CotacaoCompraDetalhe &tela, int posicao);
// The same for the position's own button: the screen is the panel's.
void ImportaPlanilhaDoPainel(PainelFornecedor &painel);
