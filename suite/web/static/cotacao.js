// Totals of the supplier's offer while it is typed, computed as the service computes
// them before storing (exact decimals: BigInt scaled by 10^20, no floating point), and
// the confirmation before finishing. The service recomputes everything itself.
(function () {
  'use strict';
  var form = document.getElementById('oferta');
  if (!form) return;
  var ESCALA = 20n;
  var UM = 10n ** ESCALA;
  var dec = form.dataset.decimal;
  var milhar = dec === ',' ? '.' : ',';

  // Typed text to a scaled BigInt, or null when it is not a number the service takes.
  function le(texto) {
    var s = (texto || '').trim().split(milhar).join('');
    if (s === '') return 0n;
    if (dec === ',') s = s.replace(',', '.');
    if (!/^[0-9]{1,12}(\.[0-9]{1,6})?$/.test(s)) return null;
    return canonico(s);
  }
  function canonico(s) {
    var partes = s.split('.');
    var fr = (partes[1] || '').padEnd(Number(ESCALA), '0');
    return BigInt(partes[0]) * UM + BigInt(fr);
  }
  function mult(a, b) { return a * b / UM; }
  function escreve(v) {
    // half up to cents, as the screens show money
    var neg = v < 0n;
    if (neg) v = -v;
    var centavos = (v * 100n + UM / 2n) / UM;
    var s = (centavos / 100n).toString() + dec + (centavos % 100n).toString().padStart(2, '0');
    return (neg && centavos !== 0n ? '-' : '') + s;
  }
  function campo(nome) { return form.elements.namedItem(nome); }

  function recalcula() {
    var soma = 0n;
    var valido = true;
    form.querySelectorAll('tr[data-item]').forEach(function (tr) {
      var k = tr.dataset.item;
      var v = {};
      ['q', 'p', 'icms', 'ipi', 'st', 'de', 'ac'].forEach(function (c) {
        var x = le(campo(c + '_' + k).value);
        if (x === null) valido = false;
        v[c] = x === null ? 0n : x;
      });
      var bruto = mult(v.q, v.p);
      var impostos = v.icms + v.ipi;
      if (campo('ti_' + k).value === 'P') impostos = mult(impostos, bruto) / 100n;
      var linha = bruto + impostos + v.st - v.de + v.ac;
      document.getElementById('total_' + k).textContent = escreve(linha);
      soma += linha;
    });
    var frete = campo('tipo_frete').value === 'F' ? le(campo('valor_frete').value) : 0n;
    if (frete === null) { frete = 0n; valido = false; }
    function parte(valor, tipo) {
      var x = canonico(valor || '0');
      if (x === 0n) return 0n;
      return tipo === 'P' ? mult(x, soma) / 100n : x;
    }
    var total = frete + soma + parte(form.dataset.acrescimo, form.dataset.tipoAcrescimo)
                - parte(form.dataset.desconto, form.dataset.tipoDesconto);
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
