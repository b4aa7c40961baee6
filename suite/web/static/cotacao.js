// Totals of the supplier's offer while it is typed, and the confirmation before finishing.
// The rules are the database's (pkg_cotacao_compra.total_linha and total_oferta): exact
// decimals (BigInt scaled by 10^20, no floating point), each total rounded half away from
// zero to the cent. The service stores what the database computes; this only shows it
// before. RegrasCotacao is also loaded by the tests (node) with the table of cases the
// database and the quotation screen answer (tests/regras/casos_cotacao.json).
var RegrasCotacao = (function () {
  'use strict';
  var ESCALA = 20n;
  var UM = 10n ** ESCALA;

  // A plain decimal text ("-12.5") to a scaled BigInt.
  function canonico(s) {
    s = String(s === null || s === undefined ? '0' : s).trim();
    var neg = s.charAt(0) === '-';
    if (neg || s.charAt(0) === '+') s = s.slice(1);
    var partes = s.split('.');
    var fr = (partes[1] || '').padEnd(Number(ESCALA), '0').slice(0, Number(ESCALA));
    var v = BigInt(partes[0] || '0') * UM + BigInt(fr);
    return neg ? -v : v;
  }
  function mult(a, b) { return a * b / UM; }
  // Half away from zero to `casas` places, still scaled.
  function arredonda(v, casas) {
    var passo = 10n ** (ESCALA - BigInt(casas));
    var neg = v < 0n;
    var a = neg ? -v : v;
    var q = a / passo;
    if ((a % passo) * 2n >= passo) q += 1n;
    return (neg ? -q : q) * passo;
  }
  // A scaled value as plain text with `casas` places ("-2.01").
  function plano(v, casas) {
    var r = arredonda(v, casas);
    var neg = r < 0n;
    if (neg) r = -r;
    var unidades = r / (10n ** (ESCALA - BigInt(casas)));
    var s = unidades.toString().padStart(casas + 1, '0');
    var texto = casas > 0 ? s.slice(0, s.length - casas) + '.' + s.slice(s.length - casas) : s;
    return (neg && unidades !== 0n ? '-' : '') + texto;
  }
  // 'P' is a percentage; any other type, none included, an amount.
  function ehPercentual(tipo) { return tipo === 'P'; }
  function ajuste(valor, tipo, base) {
    if (valor === 0n) return 0n;
    return ehPercentual(tipo) ? mult(valor, base) / 100n : valor;
  }
  // l: q, p, icms, ipi, st, desconto, acrescimo (scaled) and tipo.
  function totalLinha(l) {
    var bruto = mult(l.q, l.p);
    return arredonda(bruto + ajuste(l.icms + l.ipi, l.tipo, bruto) + l.st - l.desconto + l.acrescimo, 2);
  }
  // o: frete, linhas, desconto, acrescimo (scaled), tipoDesconto, tipoAcrescimo.
  function totalOferta(o) {
    return arredonda(o.frete + o.linhas + ajuste(o.acrescimo, o.tipoAcrescimo, o.linhas)
                     - ajuste(o.desconto, o.tipoDesconto, o.linhas), 2);
  }
  return { canonico: canonico, arredonda: arredonda, plano: plano, ehPercentual: ehPercentual,
           totalLinha: totalLinha, totalOferta: totalOferta };
})();
if (typeof module !== 'undefined' && module.exports) module.exports = RegrasCotacao;

(function () {
  'use strict';
  if (typeof document === 'undefined') return;
  var form = document.getElementById('oferta');
  if (!form) return;
  var R = RegrasCotacao;
  var dec = form.dataset.decimal;
  var milhar = dec === ',' ? '.' : ',';

  // Typed text to a scaled BigInt, or null when it is not a number the service takes.
  function le(texto) {
    var s = (texto || '').trim().split(milhar).join('');
    if (s === '') return 0n;
    if (dec === ',') s = s.replace(',', '.');
    if (!/^[0-9]{1,12}(\.[0-9]{1,6})?$/.test(s)) return null;
    return R.canonico(s);
  }
  // A total (already to the cent) with the page's decimal separator.
  function escreve(v) { return R.plano(v, 2).replace('.', dec); }
  function campo(nome) { return form.elements.namedItem(nome); }

  function recalcula() {
    var soma = 0n;
    var valido = true;
    form.querySelectorAll('tr[data-item]').forEach(function (tr) {
      var k = tr.dataset.item;
      var v = {};
      [['q', 'q'], ['p', 'p'], ['icms', 'icms'], ['ipi', 'ipi'], ['st', 'st'], ['de', 'desconto'],
       ['ac', 'acrescimo']].forEach(function (c) {
        var x = le(campo(c[0] + '_' + k).value);
        if (x === null) valido = false;
        v[c[1]] = x === null ? 0n : x;
      });
      v.tipo = campo('ti_' + k).value;
      var linha = R.totalLinha(v);
      document.getElementById('total_' + k).textContent = escreve(linha);
      soma += linha;
    });
    var frete = campo('tipo_frete').value === 'F' ? le(campo('valor_frete').value) : 0n;
    if (frete === null) { frete = 0n; valido = false; }
    var total = R.totalOferta({ frete: frete, linhas: soma,
                                desconto: R.canonico(form.dataset.desconto || '0'),
                                tipoDesconto: form.dataset.tipoDesconto,
                                acrescimo: R.canonico(form.dataset.acrescimo || '0'),
                                tipoAcrescimo: form.dataset.tipoAcrescimo });
    document.getElementById('total_itens').textContent = escreve(soma);
    document.getElementById('total_proposta').textContent = valido ? escreve(total) : '?';
    campo('valor_frete').disabled = campo('tipo_frete').disabled || campo('tipo_frete').value !== 'F';
  }

  form.addEventListener('input', recalcula);
  form.addEventListener('change', recalcula);
  var finalizar = document.getElementById('finalizar');
  if (finalizar) {
    finalizar.addEventListener('click', function (e) {
      if (!window.confirm(finalizar.dataset.confirma)) e.preventDefault();
    });
  }
  recalcula();
})();

// The invitation's filled sheet sent back: the service reads it with the module's rules
// and answers, line by line, what goes into which input (or why a line was left out).
// The inputs take it as if typed, so the totals follow and nothing is stored until the
// supplier saves; the lines whose inputs changed are marked.
(function () {
  'use strict';
  if (typeof document === 'undefined') return;
  var secao = document.getElementById('planilha');
  var form = document.getElementById('oferta');
  if (!secao || !form) return;
  var entrada = document.getElementById('arquivo_planilha');
  var botao = document.getElementById('enviar_planilha');
  var aviso = document.getElementById('planilha_aviso');
  var recusas = document.getElementById('planilha_recusas');
  var lista = document.getElementById('planilha_lista');
  secao.hidden = false;

  function mostra(texto, erro) {
    aviso.textContent = texto;
    aviso.className = erro ? 'aviso erro' : 'aviso';
  }

  function aplica(resposta) {
    form.querySelectorAll('tr.planilha-alterada').forEach(function (tr) { tr.classList.remove('planilha-alterada'); });
    (resposta.linhas || []).forEach(function (l) {
      if (l.recusa) {
        var li = document.createElement('li');
        li.textContent = l.recusa;
        li.dataset.material = l.material;
        lista.appendChild(li);
        return;
      }
      var tr = form.querySelector('tr[data-item="' + Number(l.material) + '"]');
      if (!tr) return;
      var mudou = false;
      Object.keys(l.campos || {}).forEach(function (prefixo) {
        var e = form.elements.namedItem(prefixo + '_' + Number(l.material));
        if (!e || e.disabled || e.readOnly || e.value === l.campos[prefixo]) return;
        e.value = l.campos[prefixo];
        mudou = true;
      });
      if (mudou) tr.classList.add('planilha-alterada');
    });
    recusas.hidden = lista.children.length === 0;
    mostra(resposta.mensagem || '', !!resposta.erro);
    form.dispatchEvent(new Event('change'));
  }

  botao.addEventListener('click', function () {
    var arquivo = entrada.files && entrada.files[0];
    lista.textContent = '';
    recusas.hidden = true;
    if (!arquivo) { mostra(secao.dataset.msgEscolha, true); return; }
    if (arquivo.size > Number(secao.dataset.limite)) { mostra(secao.dataset.msgTamanho, true); return; }
    botao.disabled = true;
    mostra(secao.dataset.msgEnviando, false);
    fetch(secao.dataset.endereco, {
      method: 'POST',
      body: arquivo,
      credentials: 'same-origin',
      headers: { 'Content-Type': 'application/octet-stream',
                 'X-Csrf-Token': form.elements.namedItem('csrf').value },
    }).then(function (r) {
      return r.json();
    }).then(aplica, function () {
      mostra(secao.dataset.msgFalha, true);
    }).finally(function () {
      botao.disabled = false;
    });
  });
})();
